#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The roller paints at the middle of its drum, this far above where it stands.
constexpr float drumAbove = 120;

/// Rolls the drum up and down the board in three lanes, which between them cover it from edge to edge.
Routine RollBoard(float shift)
{
    const Seen roller = page["roller"];
    const Rect board = page["Board"].Bounds();
    co_await finger.Press(roller);
    const Vec2 grip = finger.Position() - roller.Position();
    const float low = board.min.y + 140 - drumAbove;
    const float high = board.max.y - 110 - drumAbove;
    bool up = true;
    for (const float x : {320.f + shift, 720.f, 1150.f - shift}) {
        const Vec2 from{x, up ? low : high};
        const Vec2 to{x, up ? high : low};
        co_await finger.MoveTo(from + grip, Distance(finger.Position(), from + grip) / 2000);
        co_await finger.MoveTo(to + grip, Distance(from, to) / 2000);
        up = !up;
    }
    co_await finger.Release();
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(CurshRollerPage)
{
    // A single stroke up the middle patterns only a strip of a bare board.
    if (IsUntouched()) {
        const Seen roller = page["roller"];
        co_await finger.Press(roller);
        co_await finger.MoveBy({0, 600}, 0.5f);
        co_await finger.Release();
        co_await Seconds(0.6f);
        ExpectNotWon();
    }
    for (int coat = 0; coat < 3 && !IsWon(); ++coat)
        co_await RollBoard(static_cast<float>(coat) * 30);
    co_await Seconds(0.5f);
}
