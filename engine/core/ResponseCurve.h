#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A value that answers an input along a line through points, such as how far apart a dial's clicks lie. Between two
/// points it runs straight from one to the other; before the first and after the last it holds their values. With no
/// points it is 0 everywhere.
struct ResponseCurve {
    /// (input, value), in rising input; a template gives them as a list of points.
    std::vector<Vec2> points;

    float operator()(float input) const;
};

} // namespace engine
