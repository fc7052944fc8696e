#pragma once

#include "engine/physics/ColliderBase.h"

namespace engine {

/// What every 3D collider comes to: all points within `radius` of the convex hull of at least one point.
struct Hull {
    std::vector<Vec3> points;
    float radius = 0;
};

/// The corners of a convex hull, with the depth by which its faces have been moved in.
struct Corners {
    std::vector<Vec3> points;
    float inset = 0;
};

/// The corners of the convex hull around the points: none that lies inside it, on one of its faces or twice. Its faces
/// are moved in by `inset`, or by less where it is thin. Points that span no space come back as they are.
Corners HullCorners(const std::vector<Vec3>& points, float inset = 0);

/// How near `a` comes to `b`, counting every place it passed on a straight `travel` that ended where it is.
Approach<Vec3> Closest(const Hull& a, const Hull& b, Vec3 travel = {});

} // namespace engine
