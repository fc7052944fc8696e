#include <fmt/core.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int count = 9;
constexpr float slideSeconds = 0.4f;

/// The chocolate that belongs in slot `number`: the box holds them in the order of their slots.
Seen Chocolate(int number)
{
    return page["Box"].Children()[number - 1];
}

Seen Slot(int number)
{
    return page[fmt::format("slot{}", number)];
}

/// The chocolate that lies in a slot now.
Seen InSlot(int number)
{
    Seen nearest;
    for (int other = 1; other <= count; ++other)
        if (!nearest || Distance(Chocolate(other).Position(), Slot(number).Position()) <
                            Distance(nearest.Position(), Slot(number).Position()))
            nearest = Chocolate(other);
    return nearest;
}

bool IsHome(int number)
{
    return Distance(Chocolate(number).Position(), Slot(number).Position()) < 2;
}

} // namespace

PLAYTHROUGH(ChocolateBoxPage)
{
    // Let go on the table, a chocolate goes back to its slot.
    for (int number = 1; number <= count; ++number)
        if (!IsHome(number)) {
            const Vec2 before = Chocolate(number).Position();
            co_await finger.Carry(Chocolate(number), Vec2{560, 340});
            co_await Seconds(slideSeconds);
            Expect(Distance(Chocolate(number).Position(), before) < 2, "a chocolate dropped on the table to go back");
            ExpectNotWon();
            break;
        }

    for (int number = 1; number <= count; ++number)
        if (!IsHome(number)) {
            co_await finger.Carry(Chocolate(number), InSlot(number));
            co_await Seconds(slideSeconds);
        }
}
