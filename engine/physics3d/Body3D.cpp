/*
 * Checks and stores what game code asks of a 3D body, and describes its settings as template
 * fields. Moves wait in pendingPosition and pendingRotation, while impulses change the velocity at
 * once. The body is listed in the current World3D while it is enabled.
 */
#include "engine/physics3d/Body3D.h"

#include "engine/physics/Sane.h"
#include "engine/physics3d/World3D.h"
#include "engine/scene/Registry.h"

namespace engine {

template <>
struct FieldType<Axes> : PlainField {
    static Data Schema() { return "string"; }
    static void Read(const Data& data, Axes& value, const FieldContext&)
    {
        const std::string& names = data.AsString();
        if (names.find_first_not_of("xyz") != names.npos)
            throw DataError("axes are x, y and z");
        // The order of letters is free and repeats do no harm: "zx" chooses x and z, and an empty
        // text chooses none.
        value = {names.find('x') != names.npos, names.find('y') != names.npos, names.find('z') != names.npos};
    }
};

REGISTER_COMPONENT(Body3D);

void Body3D::MovePosition(Vec3 position)
{
    // A bad position is ignored, so an earlier request stays in force.
    if (IsSane(position))
        pendingPosition = position;
}

void Body3D::MoveRotation(Quat rotation)
{
    if (std::isfinite(glm::dot(rotation, rotation)))
        pendingRotation = glm::normalize(rotation);
}

Tween Body3D::MoveTo(Vec3 position, float seconds)
{
    return TweenValue(
        this, [this] { return node->Position(); }, [this](Vec3 at) { MovePosition(at); }, position, seconds);
}

void Body3D::AddImpulse(Vec3 impulse)
{
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    if (type == BodyType::Dynamic)
        velocity += Sane(impulse) / SaneMass(mass);
}

void Body3D::Describe(Fields& fields)
{
    fields("type", type, {"dynamic", "kinematic", "static"});
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("freezePosition", freezePosition);
    fields("freezeRotation", freezeRotation);
}

void Body3D::OnEnable()
{
    World3D& world = World3D::Current();
    world.bodies.Add(*this, world.NextSerial());
}

void Body3D::OnDisable()
{
    World3D::Current().bodies.Remove(*this);
    // Drops the drawing offset and the waiting moves, so that an old request does not act when the
    // body is enabled again.
    node->SetDrawCorrection(std::nullopt);
    pendingPosition.reset();
    pendingRotation.reset();
}

} // namespace engine
