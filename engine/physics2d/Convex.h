#pragma once

#include "engine/physics/ColliderBase.h"
#include "engine/physics2d/Polygon.h"

#include <array>
#include <optional>

namespace engine {

/// What every collider is made of: all points within `radius` of a point, a segment or a counter-clockwise polygon.
struct Convex {
    static constexpr size_t maxCorners = 8;

    std::array<Vec2, maxCorners> corners;
    size_t count = 0;
    float radius = 0;

    static Convex Around(std::span<const Vec2> corners, float radius = 0);
    static Convex Circle(Vec2 centre, float radius);
    static Convex Segment(Vec2 from, Vec2 to, float radius = 0);
    static Convex Box(Vec2 centre, Vec2 size);

    std::span<const Vec2> Corners() const { return {corners.data(), count}; }
    Rect Bounds() const;
    /// As seen from a frame that stands at `origin`, turned by `angle`.
    Convex SeenFrom(Vec2 origin, float angle) const;
    Polygon Outline() const;
};

/// How near `a` comes to `b`, counting every place it passed on a straight `travel` that ended where it is.
Approach<Vec2> Closest(const Convex& a, const Convex& b, Vec2 travel = {});

/// Where a ray enters a shape.
struct RayEntry {
    float distance;
    Vec2 normal;
};

/// A ray that starts inside enters at distance 0. `direction` has length 1.
std::optional<RayEntry> CastRay(const Convex& shape, Vec2 origin, Vec2 direction);

} // namespace engine
