/*
 * Plays the ironing level: a stroke beside the shirt must not win, then at most four rubbing
 * passes must make the creases disappear.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIIronPage)
{
    const Seen creases = page["RawImage"];
    const Seen iron = page["Iron"];
    // Ironing the board beside the shirt smooths nothing.
    {
        const Rect shirt = page["clothing"].Bounds();
        co_await finger.Press(iron);
        // The finger keeps 40 below the shirt's lower edge for the whole stroke.
        co_await finger.MoveTo({shirt.min.x + 60, shirt.min.y - 40}, 0.4f);
        co_await finger.MoveTo({shirt.max.x - 60, shirt.min.y - 40}, 0.5f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    // Bounds are read afresh each pass, and hidden creases end the loop early.
    for (int pass = 0; pass < 4 && creases.IsShown(); ++pass) {
        co_await finger.Press(iron);
        co_await RubOver(creases.Bounds().Grown(20), 70, {}, 1300);
        co_await finger.Release();
        co_await Seconds(0.4f);
    }
    Expect(!creases.IsShown(), "the creases are pressed out in a few passes");
}
