#pragma once

#include "engine/physics/PhysicsPart.h"
#include "engine/physics2d/Convex.h"

namespace engine {

class Body2D;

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

/// A shape that follows its node and collides or, as a trigger, notices overlaps. It belongs to the nearest body on its
/// node or above, and stands still without one. Its fields may be changed at any time.
class Collider2D : public PhysicsPart, public ColliderShape2D {
public:
    bool isTrigger = false;
    /// Two colliders rub with the geometric mean of their frictions, and bounce with the larger bounciness.
    float friction = 0.4f;
    float bounciness = 0;

    Ref<Body2D> Body() const;

    /// These look at where it is now, in the world, whether or not it is enabled.
    const std::vector<Convex>& Parts() const;
    Rect Bounds() const;
    bool Overlaps(const Convex& shape) const;
    bool Overlaps(const Collider2D& other) const;
    bool Contains(Vec2 point) const { return Overlaps(Convex::Circle(point, 0)); }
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
    mutable Ref<Body2D> body;
    mutable std::uint64_t bodyVersion = 0;
};

} // namespace engine
