/*
 * Gives game code its hold on a 2D body. SetPosition and SetRotation write the node at once, while
 * the Move calls, and the tweens built on them, only leave a pending target in the body for the
 * step. Enabling puts the body into the current world's roster under a fresh serial; disabling
 * takes it out and clears motion and pending input.
 */
#include "engine/physics2d/Body2D.h"

#include "engine/physics/Sane.h"
#include "engine/physics2d/World2D.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

constexpr float angleNoise = 1e-3f;

/// The turn about z, which for a node flipped about y stays what it was.
float PlaneAngle(const Node& node)
{
    constexpr float edgeOn = 0.1f;
    const Vec2 up = node.Up();
    return Length(up) > edgeOn ? AngleOf({up.y, -up.x}) : AngleOf(node.Right());
}

} // namespace

REGISTER_COMPONENT(Body2D);

float Body2D::Rotation() const
{
    if (std::exchange(angleVersion, node->PoseVersion()) != node->PoseVersion()) {
        // Measured from the unwrapped angle, so whole turns add up: from 350, a node now at 10
        // gives a turn of 20 and a result of 370. Turns within the noise are left out but not
        // lost, as the next reading still includes them.
        const float turn = DeltaAngle(unwrappedAngle, PlaneAngle(*node));
        if (std::abs(turn) > angleNoise)
            unwrappedAngle += turn;
    }
    return unwrappedAngle;
}

void Body2D::SetPosition(Vec2 position)
{
    pendingPosition.reset();
    node->SetPosition(position);
}

void Body2D::SetRotation(float angle)
{
    if (!std::isfinite(angle))
        return;
    pendingRotation.reset();
    const Quat rotation = node->Rotation();
    const bool isFlat = rotation.x == 0 && rotation.y == 0;
    // A node tilted out of the plane gets only the missing turn about z, put in front of its
    // rotation, which keeps the tilt.
    node->SetRotation(isFlat ? FromAngles({0, 0, angle}) : FromAngles({0, 0, angle - PlaneAngle(*node)}) * rotation);
    // Keeps whole turns that the node's rotation cannot hold: after 720, Rotation() still gives
    // 720.
    unwrappedAngle = angle;
}

void Body2D::MovePosition(Vec2 position)
{
    if (IsSane(position))
        pendingPosition = position;
}

void Body2D::MoveRotation(float angle)
{
    if (std::isfinite(angle))
        pendingRotation = angle;
}

Tween Body2D::MoveTo(Vec2 position, float seconds)
{
    return TweenValue(
        this, [this] { return Position(); }, [this](Vec2 at) { MovePosition(at); }, position, seconds);
}

Tween Body2D::RotateTo(float angle, float seconds)
{
    return TweenValue(
        this, [this] { return Rotation(); }, [this](float at) { MoveRotation(at); }, angle, seconds);
}

void Body2D::AddImpulse(Vec2 impulse)
{
    if (type == BodyType::Dynamic)
        velocity += Sane(impulse) / SaneMass(mass);
}

void Body2D::Halt()
{
    velocity = {};
    angularVelocity = 0;
}

void Body2D::FreezeOnlyRotation()
{
    FreezePosition(false);
    freezeRotation = true;
}

void Body2D::Describe(Fields& fields)
{
    fields("type", type, {"dynamic", "kinematic", "static"});
    fields("mass", mass);
    fields("gravityScale", gravityScale);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("freezeX", freezeX);
    fields("freezeY", freezeY);
    fields("freezeRotation", freezeRotation);
    fields("canSleep", canSleep);
    fields("sweepsLoose", sweepsLoose);
    fields("stepsFinely", stepsFinely);
}

void Body2D::OnEnable()
{
    World2D& world = World2D::Current();
    world.bodies.Add(*this, world.NextSerial());
}

void Body2D::OnDisable()
{
    World2D::Current().bodies.Remove(*this);
    // Without this, the last smoothing offset would stay on a node that physics no longer moves.
    node->SetDrawCorrection(std::nullopt);
    pendingPosition.reset();
    pendingRotation.reset();
    pendingForce = {};
    Halt();
}

} // namespace engine
