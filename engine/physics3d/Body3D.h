#pragma once

#include "engine/physics/BodyType.h"
#include "engine/physics/PhysicsPart.h"

namespace engine {

/// A choice of the world's axes; in a template, a text such as "xz".
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes All() { return {true, true, true}; }
    /// 0 for each chosen axis and 1 for the others.
    Vec3 Others() const { return {!x, !y, !z}; }
    bool operator==(const Axes&) const = default;
};

/// How a 3D body answers to forces. Any of it may be changed at any time.
struct BodySettings3D {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    /// Physics and moves leave a frozen axis alone; writing the transform does not.
    Axes freezePosition;
    Axes freezeRotation;

    /// Dynamic, with something left to move.
    bool IsFree() const
    {
        return type == BodyType::Dynamic && !(freezePosition == Axes::All() && freezeRotation == Axes::All());
    }
    bool operator==(const BodySettings3D&) const = default;
};

/// Lets physics move its node in space, together with the 3D colliders on it and below. Writing the transform keeps the
/// velocity.
class Body3D : public PhysicsPart, public BodySettings3D {
public:
    Vec3 velocity;
    /// About the world's axes, in radians a second.
    Vec3 angularVelocity;

    /// These arrive during the next step, colliding on the way, and keep the velocity. The last call wins.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    Tween MoveTo(Vec3 position, float seconds);
    /// How far the last step has moved it.
    Vec3 LastTravel() const { return lastTravel; }

    /// Acts at once, on a dynamic body.
    void AddImpulse(Vec3 impulse);

    void FreezeAll() { freezePosition = freezeRotation = Axes::All(); }
    void Unfreeze() { freezePosition = freezeRotation = {}; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SolverBody3D;

    std::optional<Vec3> pendingPosition;
    std::optional<Quat> pendingRotation;
    Vec3 lastTravel;
};

} // namespace engine
