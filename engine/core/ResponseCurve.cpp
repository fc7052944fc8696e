/*
 * Finds the two points around an input by binary search and mixes their values.
 */
#include "engine/core/ResponseCurve.h"

#include <algorithm>

namespace engine {

float ResponseCurve::operator()(float input) const
{
    if (points.empty())
        return 0;
    // The first point strictly beyond the input, so where two points share an input, the later
    // one's value holds.
    const auto after = std::ranges::upper_bound(points, input, {}, &Vec2::x);
    if (after == points.begin())
        return points.front().y;
    if (after == points.end())
        return points.back().y;
    const Vec2 from = *(after - 1);
    const Vec2 to = *after;
    return Mix(from.y, to.y, InverseLerp(from.x, to.x, input));
}

} // namespace engine
