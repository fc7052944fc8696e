#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPaperPage)
{
    const Rect wall = page["bathroom"].Bounds();
    const float unit = wall.Size().y / 3120;
    const float middle = wall.Centre().x;
    co_await Seconds(0.5f);
    // Pushed upwards, the paper goes back on no roll: it barely stirs.
    co_await finger.Swipe(Vec2(middle, wall.min.y + 900 * unit), {0, 1200 * unit}, 0.3f);
    co_await Seconds(1.5f);
    ExpectNotWon();
    // Quick downward swipes pull it off, one after another, until it runs out and tears.
    for (int swipes = 0; swipes < 60 && !IsWon(); ++swipes) {
        co_await finger.Swipe(Vec2(middle + 200 * unit, wall.max.y - 900 * unit), {0, -1500 * unit}, 0.1f);
        co_await Seconds(0.8f);
    }
}
