#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The things on the shelves that still have a piece on them.
std::vector<Seen> Standing()
{
    std::vector<Seen> things;
    for (const Seen& thing : page.Children("Item"))
        if (thing.Name() != "ItemPiece" && !thing.Children("ItemPiece").empty())
            things.push_back(thing);
    return things;
}

} // namespace

PLAYTHROUGH(SmashingPlatesPage)
{
    // A stone thrown at the bare wall above the shelves breaks nothing.
    const std::size_t before = Standing().size();
    const Vec2 wall = page.PointAt(0, 900);
    co_await finger.Tap(wall);
    co_await Seconds(0.6f);
    ExpectNotWon();
    Expect(Standing().size() == before, "nothing is broken");

    // One stone at each thing in turn, until every one is emptied.
    for (int round = 0; round < 12 && !IsWon(); ++round) {
        for (const Seen& thing : Standing()) {
            for (const Seen& piece : thing.Children("ItemPiece")) {
                if (const std::optional<Vec2> grip = piece.Grip()) {
                    co_await finger.Tap(*grip);
                    break;
                }
            }
        }
        co_await Seconds(0.5f);
    }
    co_await Seconds(2);
}
