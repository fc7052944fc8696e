#include <algorithm>
#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Drags the ground sideways by `dx` in strokes that start clear of the worm.
Routine Scroll(float dx)
{
    const Rect ground = page["ground"].Bounds();
    const float y = ground.Centre().y - 250;
    while (std::abs(dx) > 1) {
        const float stroke = std::clamp(dx, -900.f, 900.f);
        const float from = stroke > 0 ? ground.min.x + 150 : ground.max.x - 150;
        co_await finger.Drag(Vec2(from, y), Vec2(from + stroke, y), 0.6f);
        dx -= stroke;
    }
    co_await Seconds(0.7f);
}

} // namespace

PLAYTHROUGH(UIBugPage)
{
    const Seen hole = page["ground/Item"];
    const Seen worm = page["ground/head"];
    const float middle = page["ground"].Bounds().Centre().x;

    if (!worm["body"].IsShown()) {
        // Find the worm: bring its hole to the middle, where the strip settles.
        co_await Scroll(middle - hole.Position().x);
        Expect(std::abs(hole.Position().x - middle) < 2, "the hole settles in the middle");
        // Settled, the ground still scrolls with the finger, and only as far as the finger goes.
        const float before[] = {page["ground/bg1"].Position().x, page["ground/bg2"].Position().x};
        co_await Scroll(200);
        const float moved = std::min(std::abs(page["ground/bg1"].Position().x - before[0] - 200),
                                     std::abs(page["ground/bg2"].Position().x - before[1] - 200));
        Expect(moved < 20, "the ground keeps pace with the finger");
        Expect(std::abs(hole.Position().x - middle) < 2, "the settled hole stays");
    }

    // Pulled only a little way, the worm stretches and stays, still in its hole.
    co_await finger.Press(worm);
    co_await finger.MoveBy({-150, 300}, 0.4f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();

    // Pulled far away from the hole, up and to the side, it comes right out.
    const Vec2 far{hole.Position().x < middle ? engine::Screen::size.x - 200 : 200.f, engine::Screen::size.y - 500};
    co_await finger.Press(worm);
    co_await finger.MoveTo(far, 1.2f);
    co_await finger.Release();
    co_await Seconds(1.5f);
}
