/*
 * Stores a pose relative to the parent and derives matrix, world rotation, size and anchor point
 * from it on demand. Setters convert their input to the stored form and mark the node and its
 * descendants stale; the next read runs Derive, which brings the ancestors up to date first. Input
 * that changes nothing returns early and keeps the derived values.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// One test covers all axes: infinity or NaN survives the sum, and opposite infinities give NaN.
bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x + v.y + v.z);
}

} // namespace

Vec3 Transform::Position(Space space) const
{
    if (space == Space::World)
        return WorldMatrix()[3];
    return space == Space::Local ? pose.position + Derived().anchorPoint : pose.position;
}

void Transform::SetPosition(Vec3 position, Space space)
{
    if (!IsFinite(position) || position == Position(space))
        return;
    // The parent's ToLocal measures from its pivot, while the pose is measured from the anchors.
    // With an anchor point at x = 50, a local x of 70 is stored as 20.
    Vec3 stored = space == Space::World && parent ? parent->ToLocal(position) : position;
    if (space != Space::Anchored)
        stored -= Derived().anchorPoint;
    pose.position = stored;
    Invalidate();

    // Reads back exactly, so that code can wait for an arrival with ==.
    constexpr float roundingError = 1e-3f;
    // Position() has just derived the placement, so this write lasts until the next Invalidate. A
    // target that cannot be reached, as under a parent scaled to 0, is not faked.
    if (space == Space::World && Length(Position() - position) < roundingError)
        placement.matrix[3] = Vec4(position, 1);
}

void Transform::SetAxis(int axis, float value, Space space)
{
    Vec3 position = Position(space);
    position[axis] = value;
    SetPosition(position, space);
}

Quat Transform::Rotation(Space space) const
{
    return space == Space::World ? Derived().rotation : pose.rotation;
}

void Transform::SetRotation(Quat rotation, Space space)
{
    if (!std::isfinite(glm::dot(rotation, rotation)) || rotation == Rotation(space))
        return;
    // The conjugate inverts a unit quaternion. Under a parent turned by 90 degrees about z, a
    // world angle of 120 is stored as 30.
    if (space == Space::World && parent)
        rotation = glm::conjugate(parent->Rotation()) * rotation;
    pose.rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetScale(Vec3 scale)
{
    if (IsFinite(scale) && std::exchange(pose.scale, scale) != scale)
        Invalidate();
}

void Transform::SetSize(Vec2 size)
{
    // With anchors from 0 to 1 in a parent 200 wide, a width of 150 is stored as -50. If the
    // parent grows to 300, the width becomes 250.
    SetExtraSize(size - (parent ? parent->Size() * pose.anchors.Size() : Vec2()));
}

void Transform::SetAnchors(Vec2 min, Vec2 max)
{
    SetRectPart(pose.anchors.min, min);
    SetRectPart(pose.anchors.max, max);
}

void Transform::SetRectPart(Vec2& part, Vec2 value)
{
    // An equal value is skipped only if there is a rectangle already; otherwise setting a default
    // would not create one.
    if (!IsFinite({value, 0}) || (pose.hasRect && part == value))
        return;
    pose.hasRect = true;
    part = value;
    Invalidate();
}

Rect Transform::WorldRect() const
{
    const auto [min, max] = LocalRect();
    Rect box{ToWorld(min), ToWorld(min)};
    for (const Vec2 corner : {Vec2(min.x, max.y), Vec2(max.x, min.y), max}) {
        const Vec2 point = ToWorld(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec3 Transform::ToLocal(Vec3 point) const
{
    constexpr float leastScale = 1e-9f;
    // Undoes Derive's steps in reverse: the ancestors, then position, rotation and scale. Going
    // axis by axis copes with a zero scale, for which the matrix has no inverse.
    Vec3 local = glm::conjugate(pose.rotation) * ((parent ? parent->ToLocal(point) : point) - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = std::abs(pose.scale[axis]) > leastScale ? local[axis] / pose.scale[axis] : 0;
    return local;
}

Mat4 Transform::DrawMatrix() const
{
    for (const Transform* above = this; above; above = above->parent)
        if (above->drawCorrection)
            return *above->drawCorrection * WorldMatrix();
    return WorldMatrix();
}

// This holds because Derive refreshes the parent first, so a fresh node never has a stale
// ancestor.
void Transform::Invalidate()
{
    // Below a stale node everything is stale already.
    if (!std::exchange(isStale, true))
        InvalidateChildren();
}

void Transform::Derive() const
{
    static const Placement origin;
    const Placement& above = parent ? parent->Derived() : origin;
    const Rect frame = parent ? parent->LocalRect() : Rect();

    placement.size = {};
    placement.anchorPoint = {};
    if (pose.hasRect) {
        placement.size = pose.extraSize + frame.Size() * pose.anchors.Size();
        // For a parent rectangle from -100 to 100, anchors from 0 to 1 and a pivot of 0.25, x is
        // -100 + 200 * 0.25 = -50.
        placement.anchorPoint = {frame.min + frame.Size() * (pose.anchors.min + pose.anchors.Size() * pose.pivot), 0};
    }

    Mat4 local = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= pose.scale[axis];
    local[3] = Vec4(pose.position + placement.anchorPoint, 1);

    placement.matrix = above.matrix * local;
    placement.rotation = above.rotation * pose.rotation;
    placement.scale = above.scale * pose.scale;
    // Counts derivations, not writes: several changes between two reads add 1.
    ++placement.version;
    isStale = false;
}

} // namespace engine
