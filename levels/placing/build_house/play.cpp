#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// The magnets that fit an outline: the windows fit either window's.
bool Fits(const std::string& piece, const std::string& outline)
{
    return piece == outline || (piece == "3" && outline == "5") || (piece == "5" && outline == "3");
}

/// The magnet is on an outline's place already, shown or not.
bool IsSettled(const Seen& piece, const std::vector<Seen>& outlines)
{
    return std::any_of(outlines.begin(), outlines.end(),
                       [&](const Seen& outline) { return Distance(piece.Position(), outline.Position()) < 2; });
}

} // namespace

PLAYTHROUGH(BuildHousePage)
{
    // Either side of the fridge, for magnets that lie over the one wanted.
    const std::vector<Vec2> aside{{330, 1100}, {1110, 1100}, {330, 500}, {1110, 500}};
    const Seen triggers = page["triggers"];
    std::vector<Seen> outlines;
    for (const char* name : {"1", "2", "3", "4", "5", "6"})
        outlines.push_back(triggers[name]);
    std::vector<Seen> pieces;
    for (const Seen& child : page.Children())
        if (child.Has("BuildHousePieceController"))
            pieces.push_back(child);
    const auto shown = [&] {
        const auto it =
            std::find_if(outlines.begin(), outlines.end(), [](const Seen& outline) { return outline.IsShown(); });
        return it == outlines.end() ? Seen() : *it;
    };

    // A magnet for a later part, set on the outline that shows, does not stay there.
    if (const Seen outline = shown()) {
        const auto wrong = std::find_if(pieces.begin(), pieces.end(), [&](const Seen& piece) {
            return !Fits(piece.Name(), outline.Name()) && !IsSettled(piece, outlines);
        });
        if (wrong != pieces.end() && wrong->Grip()) {
            co_await finger.Carry(*wrong, outline);
            co_await Seconds(0.5f);
            ExpectNotWon();
            Expect(outline.IsShown(), "the outline still waits for its own magnet");
            co_await finger.Carry(*wrong, {720, 700});
        }
    }

    // Then each outline in turn gets the magnet that fits it, and waits for it to settle.
    for (int step = 0; step < 12 && !IsWon(); ++step) {
        const Seen outline = shown();
        if (!outline) {
            co_await Seconds(0.5f);
            continue;
        }
        const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const Seen& candidate) {
            return Fits(candidate.Name(), outline.Name()) && !IsSettled(candidate, outlines);
        });
        Expect(piece != pieces.end(), "a magnet is left for the outline that shows");
        std::vector<Seen> loose;
        std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(loose),
                     [&](const Seen& other) { return !IsSettled(other, outlines); });
        co_await Uncover(*piece, loose, aside);
        co_await finger.Carry(*piece, outline);
        co_await Seconds(0.6f);
    }
}
