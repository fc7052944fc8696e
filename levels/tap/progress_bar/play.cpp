#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Tapping.h"

using namespace playtest;

namespace {

/// The number that the bar shows, without its per cent sign.
float Shown(const Seen& number)
{
    return std::stof(number.Words());
}

} // namespace

PLAYTHROUGH(UIProgressPage)
{
    const Seen number = page["Slider/txt_progress"];
    // The screen of the computer, above the keyboard and clear of the corner where the hint card docks.
    const Vec2 screen = page["Slider"].Centre() + Vec2(-200, 250);
    co_await Seconds(0.3f);

    // A click at a time brings the bar to 99 per cent.
    co_await TapQuickly(finger, screen, 5, 40, [number] { return Shown(number) >= 99; });
    // Past that, slow clicks drain away as fast as they come.
    for (int click = 0; click < 4; ++click) {
        co_await finger.Tap(screen);
        co_await Seconds(0.7f);
    }
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(Shown(number) < 99.5f, "the last per cent to drain between slow clicks");

    // Quick clicks fill it.
    co_await TapQuickly(finger, screen, 8, 20);
}
