#include "tools/playtest/play/Circling.h"

#include <cmath>

namespace playtest {

Routine Circle(Finger& hand, Vec2 centre, Vec2 from, float degrees, float pixelsPerSecond)
{
    // Short chords, so that the finger stays on the circle.
    constexpr float degreesAChord = 4;
    const int chords = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / degreesAChord)));
    // First straight out from the centre, past the few pixels after which a drag begins, so that no part of the turn
    // is spent before the drag has begun.
    constexpr float startPixels = 30;
    const Vec2 start = from + Normalized(from - centre) * startPixels;
    std::vector<Vec2> points{from, start};
    for (int chord = 1; chord <= chords; ++chord)
        points.push_back(centre + Rotated(start - centre, degrees * chord / chords));
    co_await hand.Trace(points, pixelsPerSecond);
}

} // namespace playtest
