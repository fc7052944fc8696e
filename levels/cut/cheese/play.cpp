#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen Cheese()
{
    return page["cheese"];
}

/// The grater's left edge, where the cheese is rubbed.
float GraterLeft()
{
    return page["tool"].Bounds().min.x;
}

/// The middle of the screen: once off its plate, the cheese stays above it.
float Middle()
{
    return Screen::height / 2.f;
}

} // namespace

PLAYTHROUGH(UICheesePage)
{
    const Seen cheese = Cheese();
    const Rect grater = page["tool"].Bounds();
    // Take it up off the plate, and rub it upward along the grater: nothing comes off.
    co_await finger.Press(cheese);
    const Vec2 grip = finger.Position() - cheese.Position();
    const float halfWidth = cheese.SolidBounds().Size().x / 2;
    const float low = Middle() + 180;
    const float high = grater.max.y - 260;
    // Pushed a little into the grater past what is left of the cheese's right end, so that it keeps touching it.
    const auto against = [&](float y) {
        const float rightEnd = halfWidth * (2 * cheese.FillAmount() - 1);
        return Vec2(GraterLeft() - rightEnd + 60, y) + grip;
    };
    // Beside the grater first, wherever it lies, and then up: the grater is in the way from below.
    const float clear = grater.min.x - halfWidth - 120;
    const Vec2 aside = Vec2(clear, cheese.Position().y) + grip;
    co_await finger.MoveTo(aside, 0.5f);
    const Vec2 lifted = Vec2(clear, low + 300) + grip;
    co_await finger.MoveTo(lifted, 0.6f);
    const Vec2 start = against(low);
    co_await finger.MoveTo(start, 0.5f);
    const Vec2 top = against(high);
    co_await finger.MoveTo(top, 0.8f);
    ExpectNotWon();

    // Then stroke it down, and back up, until it is grated away.
    for (int stroke = 0; stroke < 40 && !IsWon(); ++stroke) {
        const Vec2 down = against(low);
        co_await finger.MoveTo(down, 0.6f);
        if (IsWon())
            break;
        const Vec2 up = against(high);
        co_await finger.MoveTo(up, 0.4f);
    }
    co_await finger.Release();
}
