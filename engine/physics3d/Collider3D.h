#pragma once

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Hull.h"
#include "engine/render/View.h"

namespace engine {

struct Model;

/// The form of a 3D collider, in its node's own units: the first of these that is set. A hollow thing takes several
/// colliders.
struct ColliderShape3D {
    Vec3 box;
    /// The radius. It grows with the largest of the node's scales.
    float sphere = 0;
    /// The convex hull of these points.
    std::vector<Vec3> convex;
    /// The convex hull of a model's vertices, such as the model of a ModelView on the same node.
    std::shared_ptr<Model> model;
    Vec3 offset;

    bool operator==(const ColliderShape3D&) const = default;
};

/// A collider in space. It meets only other 3D colliders.
class Collider3D : public ColliderBase<Body3D>, public ColliderShape3D {
public:
    /// These look at where it is now, in the world. Scaled to nothing, it has no points.
    const Hull& WorldHull() const;
    engine::Bounds Bounds() const;
    /// Where it is no further than `gap` from the other, or was on a straight `travel` that ended here.
    std::optional<Approach<Vec3>> ComesWithin(float gap, const Collider3D& other, Vec3 travel = {}) const;

    /// Changes whenever its fields give another shape.
    std::uint32_t ShapeVersion() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Hull Place() const;
    const std::vector<Vec3>& ModelCorners() const;

    mutable ColliderShape3D knownShape;
    mutable std::shared_ptr<Model> cornersOf;
    mutable std::vector<Vec3> modelCorners;
    mutable Hull worldHull;
    mutable std::uint32_t shapeVersion = 0;
    mutable std::uint32_t placedVersion = 0;
};

} // namespace engine
