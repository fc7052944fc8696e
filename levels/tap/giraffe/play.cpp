#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIGiraffePage)
{
    const Seen head = page["giraffe/neck/head"];
    const Seen leaves = page["leaves"];
    co_await Seconds(0.5f);
    // Dragging down only shortens the neck.
    co_await finger.Drag(Vec2(720, 1500), Vec2(720, 900));
    co_await Seconds(0.3f);
    ExpectNotWon();
    // Then up, in strokes as long as the way that is left, until the mouth is in the leaves.
    for (int stroke = 0; stroke < 8 && !IsWon(); ++stroke) {
        const float left = std::clamp(leaves.Position().y - head.Position().y, 300.f, 1400.f);
        co_await finger.Drag(Vec2(720, 800), Vec2(720, 800 + left));
        co_await Seconds(0.3f);
    }
}
