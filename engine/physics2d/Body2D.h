#pragma once

#include "engine/physics/BodyType.h"
#include "engine/physics/PhysicsPart.h"

namespace engine {

/// How a 2D body answers to forces. Any of it may be changed at any time.
struct BodySettings2D {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    /// Physics and moves leave a frozen axis alone; writing the transform does not.
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
    bool canSleep = true;
    /// A fast body is swept against loose bodies too, so that it cannot pass through a thin one. Grains poured by
    /// the hundred may leave it off: they are still swept against walls, and cost far less.
    bool sweepsLoose = true;
    /// A free body is solved in two short steps a physics step at the least, which keeps stacks and slides steady, and
    /// swept against walls, so that it cannot pass one in a step. Grains poured by the hundred among thick walls may
    /// leave it off: while every awake free body has, a step is solved in one part, unswept, at a third less cost.
    bool stepsFinely = true;

    /// Dynamic, with something left to move.
    bool IsFree() const { return type == BodyType::Dynamic && !(freezeX && freezeY && freezeRotation); }
    bool operator==(const BodySettings2D&) const = default;
};

/// Lets physics move its node, together with the colliders on it and below. Lengths are world units, angles degrees.
class Body2D : public PhysicsPart, public BodySettings2D {
public:
    Vec2 velocity;
    float angularVelocity = 0;

    Vec2 Position() const { return node->Position(); }
    /// Counts whole turns: it does not wrap at 360.
    float Rotation() const;
    /// How far the last step has moved it.
    Vec2 LastTravel() const { return lastTravel; }
    /// These jump, like any write to the transform, and keep the velocity.
    void SetPosition(Vec2 position);
    void SetRotation(float angle);

    /// These arrive during the next step, colliding on the way, and keep the velocity. The last call wins.
    void MovePosition(Vec2 position);
    void MoveRotation(float angle);
    Tween MoveTo(Vec2 position, float seconds);
    Tween RotateTo(float angle, float seconds);

    /// Acts at once, on a dynamic body.
    void AddImpulse(Vec2 impulse);
    /// Acts during the next step.
    void AddForce(Vec2 force) { pendingForce += force; }
    /// Takes away velocity and spin. Switching the body off does this too, and drops the force not yet applied, so
    /// that a body taken from a pool starts at rest.
    void Halt();

    void FreezePosition(bool frozen = true) { freezeX = freezeY = frozen; }
    void FreezeAll() { freezeX = freezeY = freezeRotation = true; }
    void FreezeOnlyRotation();
    void Unfreeze() { freezeX = freezeY = freezeRotation = false; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SolverBody2D;

    std::optional<Vec2> pendingPosition;
    std::optional<float> pendingRotation;
    Vec2 pendingForce;
    Vec2 lastTravel;
    mutable float unwrappedAngle = 0;
    mutable std::uint32_t angleVersion = 0;
};

} // namespace engine
