#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

/// The corners of a closed outline, the first not repeated.
using Polygon = std::vector<Vec2>;

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> outline);

/// The outline without corners that are not finite or lie within `tolerance` of the line through their neighbours.
Polygon Simplified(std::span<const Vec2> outline, float tolerance);

/// Counter-clockwise convex polygons of at most `maxCorners` corners that together cover the outline.
/// It may run either way, touch itself and cross itself; one without area gives nothing.
std::vector<Polygon> ConvexParts(std::span<const Vec2> outline, size_t maxCorners);

} // namespace engine
