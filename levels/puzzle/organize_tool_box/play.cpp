#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// The green mat that the pieces lie on, in screen pixels.
const Rect mat{{60, 240}, {1380, 1410}};

/// A place on the mat for the thing where it covers none of the others, searched row by row from the mat's corner.
std::optional<Vec2> FreeSpot(const Seen& thing, const std::vector<Seen>& others)
{
    constexpr float step = 60;
    const auto isFree = [&](Rect box) {
        return std::ranges::none_of(others, [&](const Seen& other) {
            return other != thing && other.IsShown() && other.Bounds().Overlaps(box);
        });
    };
    const Vec2 half = thing.Bounds().Size() / 2.f;
    for (float y = mat.min.y + half.y; y <= mat.max.y - half.y; y += step)
        for (float x = mat.min.x + half.x; x <= mat.max.x - half.x; x += step)
            if (isFree({Vec2(x, y) - half, Vec2(x, y) + half}))
                return Vec2(x, y);
    return std::nullopt;
}

/// Carries a thing to the mat, where it covers nothing.
Routine PutOnMat(const Seen& thing, const std::vector<Seen>& others)
{
    const std::optional<Vec2> spot = FreeSpot(thing, others);
    Expect(spot.has_value(), "room on the mat for a piece that is in the way");
    co_await finger.Carry(thing, *spot);
    co_await Seconds(0.4f);
}

/// Lifts each lid that lies over a piece no finger can take to a place on the mat where it covers nothing.
Routine UncoverPieces(const std::vector<Seen>& pieces, const std::vector<Seen>& lids)
{
    const auto isCovered = [](const Seen& piece) { return piece.IsShown() && !piece.Grip(); };
    std::vector<Seen> all = pieces;
    all.insert(all.end(), lids.begin(), lids.end());
    for (const Seen& lid : lids) {
        const bool hides = std::ranges::any_of(
            pieces, [&](const Seen& piece) { return isCovered(piece) && piece.Bounds().Overlaps(lid.Bounds()); });
        if (hides && lid.Grip())
            co_await PutOnMat(lid, all);
    }
}

/// Whether a screw lies loose on a screw's place, which no other screw then takes: near it, while the place is not
/// claimed by it.
bool LiesLooseOnSlot(const Seen& screw)
{
    constexpr float near = 45;
    return std::ranges::any_of(page["slots"].Children("Screw"), [&](const Seen& slot) {
        return Distance(slot.Position(), screw.Position()) < near && !slot.Name().ends_with("_" + screw.Name());
    });
}

} // namespace

PLAYTHROUGH(OrganizeToolBoxPage)
{
    // A lid left lying over a tool is put aside first.
    const std::vector<Seen> items = page.With("OrganizeToolBoxItemController");
    const std::vector<Seen> lids = page.With("OrganizeToolBoxCapController");
    co_await UncoverPieces(items, lids);
    std::vector<Seen> all = items;
    all.insert(all.end(), lids.begin(), lids.end());
    // Random play may have left screws lying loose on the screws' places.
    for (const Seen& item : items)
        if (item.Name().starts_with("Screw") && LiesLooseOnSlot(item) && item.Grip())
            co_await PutOnMat(item, all);

    // The screws go in back to front.
    co_await SolvePuzzle(items, [](Seen item) {
        std::string place = item.Name();
        if (place.starts_with("Screw"))
            place.back() = '1' + '6' - place.back();
        return PlaceNamed(page["slots"], place);
    });

    const Seen pots = page["Box/Collision"], blueLid = page["Blue_Cap"];
    // Lids that random play left on the pots, the topmost first, are taken off them.
    const auto isOnPot = [&](const Seen& lid) {
        return std::ranges::any_of(pots.Children(),
                                   [&](const Seen& pot) { return lid.Bounds().Contains(pot.Position()); });
    };
    for (int round = 0; round < 3 && !IsUntouched(); ++round)
        for (const Seen& lid : lids)
            if (isOnPot(lid) && lid.Grip())
                co_await PutOnMat(lid, all);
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
