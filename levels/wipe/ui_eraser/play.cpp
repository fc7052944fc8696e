#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Rubs back and forth over a box, row by row.
Routine Rub(Rect box, float rowGap)
{
    bool forth = true;
    co_await finger.MoveTo({box.min.x, box.max.y});
    for (float y = box.max.y; y >= box.min.y - rowGap / 2; y -= rowGap, forth = !forth) {
        const Vec2 to{forth ? box.max.x : box.min.x, y};
        co_await finger.MoveTo({finger.Position().x, y}, 0.04f);
        co_await finger.MoveTo(to, Distance(finger.Position(), to) / 1500);
    }
}

} // namespace

PLAYTHROUGH(UIEraserPage)
{
    const Seen marks = page["marks"];
    const Seen eraser = page["Eraser"];
    // Rubbing only the top of the page leaves the rest of the scribbles.
    if (marks.IsShown()) {
        const Rect box = marks.Bounds();
        co_await finger.Press(eraser);
        co_await Rub({{box.min.x, box.max.y - 200}, box.max}, 80);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    for (int pass = 0; pass < 4 && marks.IsShown(); ++pass) {
        const Rect box = marks.Bounds().Grown(20);
        co_await finger.Press(eraser);
        co_await Rub(box, 70);
        co_await finger.Release();
        co_await Seconds(0.4f);
    }
    Expect(!marks.IsShown(), "the scribbles are rubbed out in a few passes");
    // The crumbs blow away, and the first to leave wins.
    for (int wait = 0; wait < 60 && !IsWon(); ++wait)
        co_await Seconds(0.1f);
}
