#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// Counter-clockwise from the bottom left.
std::vector<Vec2> Corners(Rect rect);
/// The part of a convex polygon on the left of the line through `point` along `direction`.
std::vector<Vec2> KeepLeftOf(const std::vector<Vec2>& polygon, Vec2 point, Vec2 direction);

} // namespace engine
