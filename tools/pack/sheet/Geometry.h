#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace pack {

using Point = glm::vec2;
using Polygon = std::vector<Point>;

/// An upright rectangle.
struct Box {
    Point min{0};
    Point max{0};

    static Box At(Point corner, Point size) { return {corner, corner + size}; }
    Point Size() const { return max - min; }
    Point Middle() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Box& other) const { return Joined(other) == *this; }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Joined(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Polygon Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
    bool operator==(const Box&) const = default;
};

/// The screen in a sheet's coordinates, where y runs down.
inline const Box screenBox{{0, 0}, {1440, 3120}};
/// The lower right corner of the screen that the game's hint card covers once docked, as the game keeps it clear of
/// pieces: 420 across and 500 up.
inline const Box hintCornerBox{{1440 - 420, 3120 - 500}, {1440, 3120}};

Box BoundsOf(const Polygon& points);
/// Positive if the polygon turns from the x axis towards the y axis.
float SignedArea(const Polygon& polygon);
float Perimeter(const Polygon& polygon);
bool IsInside(Point point, const Polygon& polygon);
/// Drops the points that lie within `tolerance` of what remains.
Polygon Simplified(const Polygon& polygon, float tolerance);
/// Its signed area is positive.
Polygon ConvexHull(Polygon points);
/// The part of a convex polygon whose points p have dot(p, normal) <= limit.
Polygon Clipped(const Polygon& convex, Point normal, float limit);

} // namespace pack
