#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Rect AreaOf(const Seen& candy)
{
    return page[candy.Name()].Bounds();
}

bool IsHome(const Seen& candy)
{
    return AreaOf(candy).Contains(candy.Position());
}

/// A point high in a compartment, a little further along for each candy, from which a candy drops in.
Vec2 DropPoint(const Rect& area, int turn)
{
    const float across = area.max.x - area.min.x - 260;
    return {area.min.x + 130 + across * static_cast<float>(turn % 4) / 3, area.max.y - 90};
}

/// Takes a held candy out of the jar or the box, round the jar on the side of its compartment and over it.
Routine BringOver(const Seen& candy, const Rect& area)
{
    const Rect jar = page["jarglass"].Bounds();
    const bool belowJar = candy.Position().y < jar.min.y;
    // Above the box's walls, or above the jar's rim.
    const float travel = belowJar ? area.max.y + 120 : jar.max.y + 110;
    const bool leftSide = area.Centre().x < jar.Centre().x;
    const float lane = leftSide ? jar.min.x - 110 : jar.max.x + 110;
    co_await finger.Bring(candy, Vec2(candy.Position().x, travel));
    co_await finger.Bring(candy, Vec2(lane, travel));
    co_await finger.Bring(candy, Vec2(lane, area.max.y - 90));
}

Routine Sort(const Seen& candy, const Rect& area, int turn)
{
    co_await WaitForGrip(candy);
    co_await finger.Press(candy);
    co_await BringOver(candy, area);
    co_await finger.Bring(candy, DropPoint(area, turn));
    co_await finger.Release();
    co_await Seconds(0.5f);
}

} // namespace

PLAYTHROUGH(UIRedAndGreenPage)
{
    const std::vector<Seen> candies = page["ballnode"].Children();
    int turn = 0;

    // A mint candy dropped among the strawberry ones does not count.
    for (const Seen& candy : candies)
        if (candy.Name() == "green" && !IsHome(candy)) {
            co_await Sort(candy, page["red"].Bounds(), turn++);
            co_await Seconds(0.5f);
            ExpectNotWon();
            break;
        }

    // A strawberry candy held over the divider touches both compartments; taken on into its own, it still counts
    // there after leaving the edge of the other.
    if (!IsWon())
        for (const Seen& candy : candies)
            if (candy.Name() == "red") {
                const Rect red = page["red"].Bounds(), green = page["green"].Bounds();
                co_await WaitForGrip(candy);
                co_await finger.Press(candy);
                co_await BringOver(candy, red);
                co_await finger.Bring(candy, Vec2((red.max.x + green.min.x) / 2, red.max.y - 110));
                co_await Seconds(0.3f);
                co_await finger.Bring(candy, DropPoint(red, turn++));
                co_await finger.Release();
                co_await Seconds(0.6f);
                break;
            }

    for (int round = 0; round < 4 && !IsWon(); ++round) {
        for (const Seen& candy : candies)
            if (!IsWon() && !IsHome(candy))
                co_await Sort(candy, AreaOf(candy), turn++);
        co_await Seconds(1);
    }
}
