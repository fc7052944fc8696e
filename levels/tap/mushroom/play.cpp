#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The mushrooms still growing on the trunk, lowest first: a picked one has dropped into the basket below them.
std::vector<Seen> OnTheTrunk()
{
    const float basketTop = page["竹篮外框"].Bounds().max.y;
    std::vector<Seen> growing;
    for (const Seen& mushroom : page.Children("Mushroom"))
        if (mushroom.IsShown() && mushroom.Position().y > basketTop + 100)
            growing.push_back(mushroom);
    std::ranges::sort(growing, {}, [](const Seen& mushroom) { return mushroom.Position().y; });
    return growing;
}

/// Takes the mushroom by its cap and draws the finger down by so much, then lets go.
Routine Pull(Seen mushroom, float travel)
{
    co_await finger.Press(mushroom.PointAt(10, -60));
    co_await finger.MoveBy({0, -travel}, 0.6f);
    co_await Seconds(0.1f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(MushroomPage)
{
    // Long enough for one that was sliding into reach to arrive.
    co_await Seconds(0.7f);
    std::vector<Seen> growing = OnTheTrunk();
    if (growing.size() >= 2) {
        // Only the lowest mushroom may be picked: one higher up stays where it is, however hard it is pulled.
        const Seen higher = growing[1];
        const Vec2 before = higher.Position();
        co_await Pull(higher, 400);
        co_await Seconds(0.5f);
        ExpectNotWon();
        Expect(Distance(higher.Position(), before) < 2, "a mushroom out of turn not to move");
    }
    if (!growing.empty()) {
        // A short pull only bends the lowest down a little, and it springs back.
        const Seen lowest = growing.front();
        const Vec2 before = lowest.Position();
        co_await Pull(lowest, 140);
        co_await Seconds(0.5f);
        ExpectNotWon();
        Expect(Distance(lowest.Position(), before) < 2, "a mushroom pulled too little to spring back");
    }
    // Then pick them all, lowest first, letting each drop and the next slide down.
    for (int tries = 0; tries < 12 && !IsWon(); ++tries) {
        growing = OnTheTrunk();
        if (growing.empty())
            break;
        co_await Pull(growing.front(), 400);
        co_await Seconds(1.2f);
    }
    co_await Seconds(0.5f);
}
