#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far it lies beside the runner, in pixels.
float OffLine(Seen dish)
{
    return dish.Position().x - page.Position().x;
}

bool IsOn(Seen dish)
{
    return std::abs(OffLine(dish)) < 1;
}

/// Slides the dish across to a point this far from the runner, in the page's units.
Routine SlideTo(Seen dish, float across)
{
    const Vec2 target{page.PointAt(across, 0).x, dish.Position().y};
    co_await finger.Carry(dish, target);
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(LayDishPage)
{
    std::vector<Seen> dishes;
    for (const char* name : {"fish", "dumplings", "noodles", "oranges", "rolls"})
        dishes.push_back(page[name]);

    // A dish left a hand's width short of the runner stays there.
    for (Seen dish : dishes)
        if (!IsOn(dish)) {
            co_await SlideTo(dish, OffLine(dish) < 0 ? -130.f : 130.f);
            Expect(!IsOn(dish), "a dish let go beside the runner to stay there");
            ExpectNotWon();
            break;
        }

    for (Seen dish : dishes)
        if (!IsOn(dish))
            co_await SlideTo(dish, 0);
}
