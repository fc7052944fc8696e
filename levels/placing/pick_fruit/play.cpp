#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen heights: above this an orange still hangs in the tree.
constexpr float treeLine = 1300;

} // namespace

PLAYTHROUGH(PickFruitPage)
{
    const Seen jar = page["Bottle"];
    const Rect jarBox = jar.Bounds();
    const auto inJar = [&](const Seen& orange) {
        const Vec2 at = orange.Position();
        return at.x > jarBox.min.x + 20 && at.x < jarBox.max.x - 20 && at.y < jarBox.max.y - 60 && at.y > jarBox.min.y;
    };
    const Vec2 aboveJar{jarBox.Centre().x, jarBox.max.y + 200};
    const Vec2 inMouth{jarBox.Centre().x, jarBox.max.y - 100};

    // Takes one orange: torn off with a pull down when it hangs in the tree, then carried over the jar or elsewhere.
    const auto pick = [&](Seen orange, Vec2 over, Vec2 to) -> Routine {
        const std::optional<Vec2> grip = orange.Grip();
        if (!grip)
            co_return;
        co_await finger.Press(*grip);
        if (orange.Position().y > treeLine)
            co_await finger.MoveBy(Vec2(0, -260), 0.3f);
        co_await finger.MoveTo(over);
        co_await finger.MoveTo(to);
        co_await finger.Release();
        co_await Seconds(0.4f);
    };

    // One orange let go beside the jar only rolls on the grass.
    if (IsUntouched()) {
        const std::vector<Seen> oranges = page.Descendants("orange");
        const Vec2 grass{140, 450};
        co_await pick(oranges.front(), Vec2(140, 1300), grass);
        co_await Seconds(1);
        ExpectNotWon();
    }

    for (int tries = 0; tries < 80 && !IsWon(); ++tries) {
        Seen next;
        for (const Seen& orange : page.Descendants("orange"))
            if (!inJar(orange) && orange.Grip()) {
                next = orange;
                break;
            }
        if (!next) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await pick(next, aboveJar, inMouth);
    }
    co_await Seconds(1);
}
