#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Whether the whole UFO is within the viewfinder's corners.
bool IsFramed()
{
    const Rect frame = page["TakeRange"].Bounds();
    const Rect ufo = page["UFO"].Bounds();
    return ufo.min.x > frame.min.x && ufo.min.y > frame.min.y && ufo.max.x < frame.max.x && ufo.max.y < frame.max.y;
}

} // namespace

PLAYTHROUGH(UFOPhotoPage)
{
    const Seen shutter = page["Under/BtnTake"];
    // A photo of the empty sky is thrown away.
    co_await Seconds(0.5f);
    co_await finger.Tap(shutter);
    co_await Seconds(2.5f);
    ExpectNotWon();
    while (true) {
        // Wait for the UFO to come to rest in the frame, then press.
        Vec2 last = page["UFO"].Position();
        while (true) {
            co_await NextFrame();
            const Vec2 now = page["UFO"].Position();
            const bool isStill = Distance(now, last) < 1;
            last = now;
            if (isStill && IsFramed() && page["TakeRange"].IsShown())
                break;
        }
        co_await finger.Tap(shutter);
        co_await Seconds(2.5f);
    }
}
