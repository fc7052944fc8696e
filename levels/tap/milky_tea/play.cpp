#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Waits until the pointer, running towards the band, reaches its middle stretch.
Routine AwaitPointerInBand(Seen pointer, Seen band)
{
    const Rect box = band.Bounds();
    const float middle = box.Centre().y;
    const float slack = box.Size().y / 4;
    float last = pointer.Position().y;
    while (true) {
        co_await NextFrame();
        const float now = pointer.Position().y;
        const bool closing = std::abs(now - middle) < std::abs(last - middle);
        last = now;
        if (closing && std::abs(now - middle) < slack)
            co_return;
    }
}

} // namespace

PLAYTHROUGH(MilkyTeaPage)
{
    const Seen pointer = page["Progress/Pointer"];
    const Seen band = page["Progress/GreenArea"];
    const Seen straw = page["straw"];
    const Vec2 counter = page["cup"].Centre() + Vec2(420, -300);
    co_await Seconds(0.3f);
    // Tapped far from the band, the straw bends on the film and comes back; taps meanwhile do nothing.
    while (std::abs(pointer.Position().y - band.Centre().y) < band.Bounds().Size().y * 2)
        co_await NextFrame();
    co_await finger.Tap(counter);
    co_await Seconds(0.5f);
    co_await finger.Tap(counter);
    co_await Seconds(2);
    ExpectNotWon();
    Expect(straw.PictureName() == "straw", "the straw to straighten again");

    while (!IsWon()) {
        co_await AwaitPointerInBand(pointer, band);
        co_await finger.Tap(counter);
        co_await Seconds(2.5f);
    }
}
