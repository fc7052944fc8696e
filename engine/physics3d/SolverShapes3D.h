#pragma once

#include "engine/physics3d/Collider3D.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;

namespace engine {

/// The solid colliders of one body as the solver takes them: one compound shape around the centre of mass.
class SolverShapes3D {
public:
    /// The body's frame is given as the scene has it now.
    SolverShapes3D(const std::vector<Collider3D*>& solids, Vec3 position, Quat rotation);
    ~SolverShapes3D();

    btCompoundShape& Compound() const { return *compound; }
    bool IsEmpty() const { return parts.empty(); }
    /// In the body's frame.
    Vec3 Centre() const { return centre; }
    Vec3 Inertia(float mass) const;

    static Collider3D& ColliderOf(const btCollisionObject& body, int partIndex);

private:
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCompoundShape> compound;
    Vec3 centre;
};

} // namespace engine
