/*
 * Cuts convex polygons along lines, one line a call, so that calls can be chained; an empty
 * polygon stays empty.
 */
#include "engine/render/Clipping.h"

namespace engine {

std::vector<Vec2> Corners(Rect rect)
{
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

std::vector<Vec2> KeepLeftOf(const std::vector<Vec2>& polygon, Vec2 point, Vec2 direction)
{
    std::vector<Vec2> kept;
    for (std::size_t at = 0; at < polygon.size(); ++at) {
        const Vec2 from = polygon[at], to = polygon[(at + 1) % polygon.size()];
        const float fromSide = Cross(direction, from - point), toSide = Cross(direction, to - point);
        if (fromSide >= 0)
            kept.push_back(from);
        // Sides of 3 and -1 cut the edge at 3/4 of its length. A corner right on the line has side
        // 0, so it is kept once and adds no cut.
        if (fromSide * toSide < 0)
            kept.push_back(Mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace engine
