/*
 * Makes, replaces and tunes the solver's joint for one Joint2D. Pull works out where the joint is
 * fastened and rebuilds it if that differs from the ends it was built with; otherwise it just
 * tunes it. JointSlot owns the joint, and the joint's user data points back to the slot so that
 * Forget can clear it.
 */
#include "engine/physics2d/SolverJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Sane.h"
#include "engine/physics2d/SolverMath.h"

namespace engine {
namespace {

constexpr float anchorTolerance = 2e-3f;

// The zero w leaves out the node's position but keeps its scale. At scale 2 and a turn of 90, (1,
// 0) becomes (0, 2) in the world and (2, 0) here.
Vec2 InBodyFrame(const Body2D& body, Vec2 localPoint)
{
    return Sane(Rotated(body.node->WorldMatrix() * Vec4(localPoint, 0, 0), -body.Rotation()));
}

} // namespace

void JointSlot::Reset(b2Joint* replacement)
{
    if (joint)
        joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
    joint = replacement;
    if (joint) {
        // The joint keeps this address, so a slot must not move while it holds one.
        joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
        joint->GetBodyA()->SetAwake(true);
        joint->GetBodyB()->SetAwake(true);
    }
}

void JointSlot::Forget(b2Joint& joint)
{
    reinterpret_cast<JointSlot*>(joint.GetUserData().pointer)->joint = nullptr;
    joint.GetBodyA()->SetAwake(true);
    joint.GetBodyB()->SetAwake(true);
}

bool SolverJoint2D::Pull(Joint2D& joint, const Body2D* body, b2Body* own, b2Body* connected)
{
    // Without a dynamic body at either end, the joint could move nothing.
    if (!own || !connected || own == connected ||
        (own->GetType() != b2_dynamicBody && connected->GetType() != b2_dynamicBody)) {
        slot.Reset();
        return false;
    }

    const bool isNew = !slot.Get() || own != ends.own || connected != ends.connected;
    JointEnds2D now{own, connected, InBodyFrame(*body, joint.anchor), ends.connectedAnchor};
    // The rest angle is kept when the joint is rebuilt, so shifting an anchor does not redefine
    // it.
    now.angle = isNew ? own->GetAngle() - connected->GetAngle() : ends.angle;
    now.collide = joint.collideConnected;
    const bool hasShifted = Distance(now.ownAnchor, ends.ownAnchor) > anchorTolerance;
    if (const auto anchor = joint.ConnectedAnchor())
        now.connectedAnchor = joint.connectedBody ? InBodyFrame(*joint.connectedBody, *anchor) : Sane(*anchor);
    else if (isNew || hasShifted)
        now.connectedAnchor = FromSolver(connected->GetLocalPoint(own->GetWorldPoint(ToSolver(now.ownAnchor))));

    // The ends are stored just on a rebuild, so slow drift is measured against the built joint and
    // adds up until it passes the tolerance.
    if (isNew || hasShifted || now.collide != ends.collide ||
        Distance(now.connectedAnchor, ends.connectedAnchor) > anchorTolerance) {
        ends = now;
        slot.Reset(joint.Make(ends));
    }
    joint.Tune(*slot.Get());
    return true;
}

} // namespace engine
