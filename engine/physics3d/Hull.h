#pragma once

#include "engine/physics/ColliderBase.h"

namespace engine {

/// What every 3D collider comes to: all points within `radius` of the convex hull of at least one point.
struct Hull {
    std::vector<Vec3> points;
    float radius = 0;
};

/// How near `a` comes to `b`, counting every place it passed on a straight `travel` that ended where it is.
Approach<Vec3> Closest(const Hull& a, const Hull& b, Vec3 travel = {});

} // namespace engine
