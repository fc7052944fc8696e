#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// The green mat that the pieces lie on, in screen pixels.
const Rect mat{{60, 240}, {1380, 1410}};

/// Lifts each lid that lies over a piece no finger can take to a place on the mat where it covers nothing.
Routine UncoverPieces(const std::vector<Seen>& pieces, const std::vector<Seen>& lids)
{
    constexpr float step = 60;
    const auto isCovered = [](const Seen& piece) { return piece.IsShown() && !piece.Grip(); };
    for (const Seen& lid : lids) {
        const bool hides = std::ranges::any_of(
            pieces, [&](const Seen& piece) { return isCovered(piece) && piece.Bounds().Overlaps(lid.Bounds()); });
        if (!hides || !lid.Grip())
            continue;
        const auto isFree = [&](Rect box) {
            const auto overlaps = [&](const Seen& other) {
                return other != lid && other.IsShown() && other.Bounds().Overlaps(box);
            };
            return std::ranges::none_of(pieces, overlaps) && std::ranges::none_of(lids, overlaps);
        };
        const Vec2 half = lid.Bounds().Size() / 2.f;
        std::optional<Vec2> spot;
        for (float y = mat.min.y + half.y; !spot && y <= mat.max.y - half.y; y += step)
            for (float x = mat.min.x + half.x; !spot && x <= mat.max.x - half.x; x += step)
                if (isFree({Vec2(x, y) - half, Vec2(x, y) + half}))
                    spot = Vec2(x, y);
        Expect(spot.has_value(), "room on the mat for a lid that covers a piece");
        co_await finger.Carry(lid, *spot);
        co_await Seconds(0.4f);
    }
}

} // namespace

PLAYTHROUGH(OrganizeToolBoxPage)
{
    // A lid left lying over a tool is put aside first.
    const std::vector<Seen> items = page.With("OrganizeToolBoxItemController");
    co_await UncoverPieces(items, page.With("OrganizeToolBoxCapController"));

    // The screws go in back to front.
    co_await SolvePuzzle(items, [](Seen item) {
        std::string place = item.Name();
        if (place.starts_with("Screw"))
            place.back() = '1' + '6' - place.back();
        return PlaceNamed(page["slots"], place);
    });

    const Seen pots = page["Box/Collision"], blueLid = page["Blue_Cap"];
    co_await finger.Carry(blueLid, pots["Blue_Pot"].Position() + Vec2(40, -30));
    co_await finger.Carry(page["Green_Cap"], pots["Green_Pot"]);
    co_await finger.Carry(page["Red_Cap"], pots["Yellow_Pot"]);
    co_await finger.Carry(page["Yellow_Cap"], pots["Red_Pot"]);
    co_await Seconds(1);
    Expect(Distance(blueLid.Position(), pots["Blue_Pot"].Position()) < 10, "a lid to slide onto the middle of its pot");
    ExpectNotWon();

    co_await finger.Carry(page["Red_Cap"], Vec2(720, 700));
    co_await finger.Carry(page["Yellow_Cap"], pots["Yellow_Pot"]);
    co_await finger.Carry(page["Red_Cap"], pots["Red_Pot"]);
}
