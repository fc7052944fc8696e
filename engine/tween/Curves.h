#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// A way through points, walked at an even speed.
class Path {
public:
    Path(std::vector<Vec3> waypoints, PathStyle style);

    Vec3 At(float share) const;
    float TotalLength() const { return distances.back(); }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

/// Offsets that start and end at zero, visited at even times.
class Wobble {
public:
    Wobble(Shake shake, float seconds);
    Wobble(Punch punch, float seconds);

    Vec3 At(float share) const;

private:
    std::vector<Vec3> offsets{Vec3()};
};

} // namespace engine
