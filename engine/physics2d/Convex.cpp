/*
 * Builds convex shapes and measures distances and ray hits on them. Each shape is a set of corners
 * padded by a radius, so a circle is one corner, a capsule two, and a box four with no padding.
 * Closest leaves the radii out of Box2D's distance query and subtracts them afterwards. CastRay
 * asks Closest whether the ray starts inside, then takes the nearest hit on the rounded corners
 * and pushed-out sides; it needs a unit direction and corners in counter-clockwise order.
 */
#include "engine/physics2d/Convex.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <cmath>

namespace engine {
namespace {

constexpr int cornersPerCircle = 24;
constexpr float onSurface = 1e-5f;

Vec2 RightOf(Vec2 direction)
{
    return {direction.y, -direction.x};
}

std::optional<RayEntry> CastAtCircle(Vec2 centre, float radius, Vec2 origin, Vec2 direction)
{
    const float along = glm::dot(centre - origin, direction);
    const float across = Cross(direction, centre - origin);
    // A corner without a radius always leaves here, which also keeps the division below from being
    // by zero. With radius 5, a centre 10 ahead and 3 to the side is met at 10 - 4 = 6.
    if (along < 0 || std::abs(across) >= radius)
        return std::nullopt;
    const float distance = along - std::sqrt(radius * radius - across * across);
    return RayEntry{distance, (origin + direction * distance - centre) / radius};
}

/// The side from `a` to `b`, pushed out to its right by `radius` and met from that side only.
std::optional<RayEntry> CastAtSide(Vec2 a, Vec2 b, float radius, Vec2 origin, Vec2 direction)
{
    // A single corner gives a side of no length, whose dot product of 0 ends it here before it
    // would be normalized.
    if (glm::dot(RightOf(b - a), direction) >= 0)
        return std::nullopt;
    const Vec2 normal = glm::normalize(RightOf(b - a));
    const Vec2 shift = normal * radius - origin;
    const float distance = glm::dot(a + shift, normal) / glm::dot(direction, normal);
    if (distance >= 0 && Cross(direction, a + shift) * Cross(direction, b + shift) <= 0)
        return RayEntry{distance, normal};
    return std::nullopt;
}

} // namespace

Convex Convex::Around(std::span<const Vec2> corners, float radius)
{
    Convex shape{.count = std::min(corners.size(), maxCorners), .radius = radius};
    std::copy_n(corners.begin(), shape.count, shape.corners.begin());
    return shape;
}

Convex Convex::Circle(Vec2 centre, float radius)
{
    return Around(std::array{centre}, radius);
}

Convex Convex::Segment(Vec2 from, Vec2 to, float radius)
{
    return Around(std::array{from, to}, radius);
}

Convex Convex::Box(Vec2 centre, Vec2 size)
{
    // Taking the absolute size keeps the corners counter-clockwise even for a negative one.
    const Vec2 half = glm::abs(size) / 2.0f;
    const Vec2 mirrored{half.x, -half.y};
    return Around(std::array{centre - half, centre + mirrored, centre + half, centre - mirrored});
}

Rect Convex::Bounds() const
{
    Rect bounds{corners[0], corners[0]};
    for (Vec2 corner : Corners())
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds.Grown(radius);
}

Convex Convex::SeenFrom(Vec2 origin, float angle) const
{
    Convex seen = *this;
    for (size_t i = 0; i < count; ++i)
        seen.corners[i] = Rotated(corners[i] - origin, -angle);
    return seen;
}

Polygon Convex::Outline() const
{
    if (radius == 0)
        return {corners.begin(), corners.begin() + count};
    Polygon outline;
    for (int i = 0; i < cornersPerCircle; ++i) {
        // Each direction contributes the furthest corner, moved out by the radius, so the flat
        // sides come from joining neighbouring points.
        const Vec2 outwards = Direction(360 * (i + 0.5f) / cornersPerCircle);
        const auto furthest = std::max_element(corners.begin(), corners.begin() + count, [&](Vec2 a, Vec2 b) {
            return glm::dot(a, outwards) < glm::dot(b, outwards);
        });
        outline.push_back(*furthest + outwards * radius);
    }
    return outline;
}

Approach<Vec2> Closest(const Convex& a, const Convex& b, Vec2 travel)
{
    std::array<b2Vec2, 2 * Convex::maxCorners> pointsOfA;
    std::array<b2Vec2, Convex::maxCorners> pointsOfB;
    for (size_t i = 0; i < a.count; ++i) {
        pointsOfA[i] = {a.corners[i].x, a.corners[i].y};
        // The second half is the shape where the travel began; the hull of both halves is the area
        // it swept.
        pointsOfA[a.count + i] = pointsOfA[i] - b2Vec2(travel.x, travel.y);
    }
    for (size_t i = 0; i < b.count; ++i)
        pointsOfB[i] = {b.corners[i].x, b.corners[i].y};

    b2DistanceInput input;
    input.proxyA.Set(pointsOfA.data(), int(travel == Vec2() ? a.count : 2 * a.count), 0);
    input.proxyB.Set(pointsOfB.data(), int(b.count), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vec2 onA{output.pointA.x, output.pointA.y};
    const Vec2 onB{output.pointB.x, output.pointB.y};
    const Vec2 normal = output.distance > onSurface ? (onA - onB) / output.distance : Vec2();
    // Shapes within onSurface of each other count as touching. Where the unpadded shapes meet, the
    // distance is 0 and the normal is left zero.
    return {output.distance - a.radius - b.radius - onSurface, onB + normal * b.radius, normal};
}

std::optional<RayEntry> CastRay(const Convex& shape, Vec2 origin, Vec2 direction)
{
    if (Closest(shape, Convex::Circle(origin, 0)).gap <= 0)
        return RayEntry{0, -direction};
    std::optional<RayEntry> first;
    for (size_t i = 0; i < shape.count; ++i) {
        const Vec2 corner = shape.corners[i];
        // With two corners this goes there and back, so a segment can be hit from both sides.
        const Vec2 next = shape.corners[(i + 1) % shape.count];
        for (const auto& entry : {CastAtCircle(corner, shape.radius, origin, direction),
                                  CastAtSide(corner, next, shape.radius, origin, direction)}) {
            if (entry && (!first || entry->distance < first->distance))
                first = entry;
        }
    }
    return first;
}

} // namespace engine
