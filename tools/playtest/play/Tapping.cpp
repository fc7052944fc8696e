#include "tools/playtest/play/Tapping.h"

namespace playtest {
namespace {

/// A finger that drums keeps its pace only roughly.
constexpr float unevenness = 0.08f;
/// What a press and a release of `Finger` take of a tap by themselves.
constexpr float pressSeconds = 2 * Time::frameSeconds;
constexpr float releaseSeconds = 0.06f;

} // namespace

Routine TapQuickly(Finger& finger, Spot spot, float perSecond, float mostSeconds, std::function<bool()> done)
{
    Generator pace(static_cast<std::uint64_t>(perSecond * 1000));
    const float period = 1 / perSecond;
    for (float spent = 0; spent < mostSeconds && !IsWon() && !(done && done());) {
        const float tap = period * (1 + pace.Float(-unevenness, unevenness));
        co_await finger.Press(spot);
        co_await RealSeconds(std::max(0.f, tap - pressSeconds - releaseSeconds));
        co_await finger.Release();
        spent += tap;
    }
}

} // namespace playtest
