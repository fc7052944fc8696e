#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a unit of the drawing.
float Unit()
{
    return page["store"].Bounds().Size().x / 1440;
}

/// A point of the drawing, y down, on the screen.
Vec2 SheetPoint(float x, float y)
{
    const Rect screen = page["store"].Bounds();
    return {screen.min.x + x * Unit(), screen.min.y + (3120 - y) * Unit()};
}

Seen SpotOf(Seen good)
{
    return page["store/spots"][good.Name()];
}

bool IsPacked(Seen good)
{
    return Distance(good.Position(), SpotOf(good).Position()) < 40 * Unit();
}

/// Over the cart, then down onto its spot, and let go just above it.
Routine Pack(Seen good)
{
    const Vec2 spot = SpotOf(good).Position();
    co_await finger.Press(good);
    co_await Seconds(0.3f);
    co_await finger.Bring(good, Vec2(spot.x, SheetPoint(0, 1620).y));
    co_await finger.Bring(good, spot + Vec2(0, 30 * Unit()));
    co_await finger.Release();
    co_await Seconds(1.2f);
}

/// Back onto the belt, out of the way.
Routine Park(Seen good, int place)
{
    co_await finger.Carry(good, SheetPoint(place % 2 == 0 ? 405 : 1035, 1000));
    co_await Seconds(1);
}

} // namespace

PLAYTHROUGH(ShoppingCartPage)
{
    co_await Seconds(1.5f);
    // The water on the spot of the apples: it lies in the cart, but not where it belongs, and no more goods come.
    if (IsUntouched()) {
        const Seen water = page["Item1"];
        co_await finger.Press(water);
        co_await Seconds(0.3f);
        co_await finger.Bring(water, Vec2(SpotOf(page["Item2"]).Position().x, SheetPoint(0, 1620).y));
        co_await finger.Bring(water, SpotOf(page["Item2"]).Position() + Vec2(0, 30 * Unit()));
        co_await finger.Release();
        co_await Seconds(1.5f);
        Expect(page.Children("Item").size() == 2, "no more goods while one is not packed");
        ExpectNotWon();
    }

    for (int round = 0; round < 12 && !IsWon(); ++round) {
        std::vector<Seen> loose;
        for (Seen good : page.Children("Item"))
            if (!IsPacked(good))
                loose.push_back(good);
        // The lowest spots first, so that the upper goods have something to rest on.
        std::ranges::sort(loose, [](Seen a, Seen b) { return SpotOf(a).Position().y < SpotOf(b).Position().y; });
        int parked = 0;
        for (Seen good : loose) {
            const Vec2 spot = SpotOf(good).Position();
            for (Seen other : loose)
                if (other != good && !IsPacked(other) && std::abs(other.Position().x - spot.x) < 160 * Unit() &&
                    other.Position().y < spot.y + 250 * Unit())
                    co_await Park(other, parked++);
            co_await Pack(good);
        }
        co_await Seconds(1);
    }
}
