#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Leads the iron back and forth over a box, row by row, from the top.
Routine Press(Rect box, float rowGap)
{
    bool forth = true;
    co_await finger.MoveTo({box.min.x, box.max.y}, 0.3f);
    for (float y = box.max.y; y >= box.min.y - rowGap / 2; y -= rowGap, forth = !forth) {
        const Vec2 to{forth ? box.max.x : box.min.x, y};
        co_await finger.MoveTo({finger.Position().x, y}, 0.04f);
        co_await finger.MoveTo(to, Distance(finger.Position(), to) / 1300);
    }
}

} // namespace

PLAYTHROUGH(UIIronPage)
{
    const Seen creases = page["RawImage"];
    const Seen iron = page["Iron"];
    // Ironing the board beside the shirt smooths nothing.
    {
        const Rect shirt = page["clothing"].Bounds();
        co_await finger.Press(iron);
        co_await finger.MoveTo({shirt.min.x + 60, shirt.min.y - 40}, 0.4f);
        co_await finger.MoveTo({shirt.max.x - 60, shirt.min.y - 40}, 0.5f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    for (int pass = 0; pass < 4 && creases.IsShown(); ++pass) {
        co_await finger.Press(iron);
        co_await Press(creases.Bounds().Grown(20), 70);
        co_await finger.Release();
        co_await Seconds(0.4f);
    }
    Expect(!creases.IsShown(), "the creases are pressed out in a few passes");
}
