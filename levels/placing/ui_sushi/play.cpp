#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const std::vector<std::string> kinds{"salmon", "tuna", "egg", "shrimp", "maki", "roe"};

bool IsSettled(const Seen& piece, const Seen& place)
{
    return Distance(piece.Position(), place.Position()) < 3;
}

} // namespace

PLAYTHROUGH(UISushiPage)
{
    // Salmon dropped on the tuna's place is not taken in: it lies where it fell, off the belt.
    // Random play may have left it under another piece; the rounds below take that one in first.
    const Seen salmon = page["range/salmon"];
    if (!IsSettled(salmon, page["salmon_"]))
        co_await WaitForGrip(salmon);
    if (!IsSettled(salmon, page["salmon_"]) && salmon.Grip()) {
        co_await finger.Carry(salmon, page["tuna_"]);
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (const std::string& kind : kinds) {
            const Seen piece = page["range/" + kind];
            const Seen place = page[kind + "_"];
            if (IsSettled(piece, place))
                continue;
            co_await WaitForGrip(piece);
            if (!piece.Grip())
                continue;
            co_await finger.Carry(piece, place);
            // A second flick while it glides in must not strand it.
            if (const std::optional<Vec2> grip = piece.Grip()) {
                const Vec2 from = *grip;
                co_await finger.Swipe(from, Vec2(-200, -300), 0.08f);
            }
            co_await Seconds(0.4f);
        }
    co_await Seconds(2);
}
