#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(ThermometerPage)
{
    const Seen column = page["Thermometer/Fill"];
    const Seen sky = page["garden"];
    const Vec2 grass = sky.Bounds().Centre() + Vec2(-sky.Bounds().Size().x * 0.3f, -sky.Bounds().Size().y * 0.3f);
    // Held for a moment and let go, the column rises a little and falls back.
    co_await finger.Hold(grass, 1.5f);
    const float risen = column.FillAmount();
    Expect(risen > 0, "the column to rise while the garden is held");
    co_await Seconds(1);
    Expect(column.FillAmount() < risen, "the column to fall after a release");
    ExpectNotWon();
    // Held anywhere, it climbs to the top.
    co_await finger.Press(sky.Centre() + Vec2(0, sky.Bounds().Size().y * 0.3f));
    while (column.FillAmount() < 1 && !IsWon())
        co_await NextFrame();
    co_await Seconds(0.3f);
    co_await finger.Release();
}
