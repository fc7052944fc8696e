#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Convex.h"

namespace engine {

/// One outline or several, each of them filled.
struct Outlines {
    std::vector<Polygon> paths;

    bool operator==(const Outlines&) const = default;
};

/// The form of a 2D collider, in its node's own units: the union of whichever of these are set.
struct ColliderShape2D {
    Vec2 box;
    /// The radius. It grows with the larger of the node's scales.
    float circle = 0;
    /// Width and height; the ends of the longer one are round.
    Vec2 capsule;
    /// May be concave.
    Outlines polygon;
    /// An open line through these points.
    std::vector<Vec2> edge;
    Vec2 offset;

    bool operator==(const ColliderShape2D&) const = default;
};

/// A collider in the plane of the screen, whatever its z.
class Collider2D : public ColliderBase<Body2D>, public ColliderShape2D {
public:
    /// Contacts that close more slowly than this, in world units a second, do not bounce, so that resting bodies stay
    /// still; a pair takes the lower of its two. Balls that roll on a table bounce off its cushions at a lower one.
    float bounceThreshold = 1;

    /// These look at where it is now, in the world, whether or not it is enabled.
    const std::vector<Convex>& Parts() const;
    Rect Bounds() const;
    bool Overlaps(const Convex& shape) const;
    bool Overlaps(const Collider2D& other) const { return ComesWithin(0, other).has_value(); }
    bool Contains(Vec2 point) const { return Overlaps(Convex::Circle(point, 0)); }
    /// A place where it is no further than `gap` from the other, or was on a straight `travel` that ended here.
    std::optional<Approach<Vec2>> ComesWithin(float gap, const Collider2D& other, Vec2 travel = {}) const;
    /// Closed lines around it, for showing.
    std::vector<Polygon> WorldOutlines() const;

    /// The colliders that it was in contact with at the last step.
    std::vector<Ref<Collider2D>> Touching() const;

    /// Changes whenever its fields give another shape.
    std::uint32_t ShapeVersion() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Place() const;

    mutable ColliderShape2D knownShape;
    mutable std::vector<Convex> localParts;
    mutable std::vector<Convex> worldParts;
    mutable Rect bounds;
    mutable std::uint32_t shapeVersion = 0;
    mutable std::uint32_t placedVersion = 0;
};

} // namespace engine
