/*
 * Sorts a column by height and moves one thing to another place in it with the shared finger.
 */
#include "tools/playtest/play/Column.h"

#include <algorithm>

namespace playtest {

std::vector<Seen> FromTheBottom(std::vector<Seen> things, const Seen& but)
{
    std::erase(things, but);
    std::ranges::sort(things, {}, [](const Seen& thing) { return thing.Position().y; });
    return things;
}

Routine PutInColumn(std::vector<Seen> things, Seen thing, int place, float above, float hold, float settle)
{
    co_await finger.Press(thing);
    co_await Seconds(hold);
    // Measured after the hold, when the others may have moved. Place 0 aims 10 below the lowest;
    // `things` needs at least one other member.
    const std::vector<Seen> rest = FromTheBottom(things, thing);
    const float y =
        place < static_cast<int>(rest.size()) ? rest[place].Position().y - 10 : rest.back().Bounds().max.y + above;
    co_await finger.Bring(thing, Vec2(thing.Position().x, y));
    co_await finger.Release();
    co_await Seconds(settle);
}

} // namespace playtest
