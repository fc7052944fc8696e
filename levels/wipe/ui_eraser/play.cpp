#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIEraserPage)
{
    const Seen marks = page["marks"];
    const Seen eraser = page["Eraser"];
    // Rubbing only the top of the page leaves the rest of the scribbles.
    if (marks.IsShown()) {
        const Rect box = marks.Bounds();
        co_await finger.Press(eraser);
        co_await RubOver({{box.min.x, box.max.y - 200}, box.max}, 80, {}, 1500);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    for (int pass = 0; pass < 4 && marks.IsShown(); ++pass) {
        const Rect box = marks.Bounds().Grown(20);
        co_await finger.Press(eraser);
        co_await RubOver(box, 70, {}, 1500);
        co_await finger.Release();
        co_await Seconds(0.4f);
    }
    Expect(!marks.IsShown(), "the scribbles are rubbed out in a few passes");
    // The crumbs blow away, and the first to leave wins.
    for (int wait = 0; wait < 60 && !IsWon(); ++wait)
        co_await Seconds(0.1f);
}
