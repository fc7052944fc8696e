/*
 * Turns the joint components into Box2D joints and keeps those in step with the components'
 * fields. An enabled joint enters the roster of the current World2D, from which Solver2D gathers
 * its links. Make builds the Box2D joint from its two ends and fills in a distance or target that
 * was left unset. Tune hands the fields over before each step, so it must leave an unchanged joint
 * undisturbed, or resting bodies would wake and joints would lose their load.
 */
#include "engine/physics2d/Joints2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Sane.h"
#include "engine/physics2d/SolverJoint2D.h"
#include "engine/physics2d/SolverMath.h"
#include "engine/physics2d/World2D.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// The connected body is A and the joint's own body is B. The anchors and angles follow that order,
// and a target joint depends on it, since Box2D's mouse joint moves only body B.
b2Joint* Create(b2JointDef& definition, const JointEnds2D& ends)
{
    definition.bodyA = ends.connected;
    definition.bodyB = ends.own;
    definition.collideConnected = ends.collide;
    return ends.own->GetWorld()->CreateJoint(&definition);
}

template <class Definition>
b2Joint* CreateAnchored(Definition definition, const JointEnds2D& ends)
{
    definition.localAnchorA = ToSolver(ends.connectedAnchor);
    definition.localAnchorB = ToSolver(ends.ownAnchor);
    if constexpr (requires { definition.referenceAngle; })
        definition.referenceAngle = ends.angle;
    return Create(definition, ends);
}

void WakeBodies(b2Joint& joint)
{
    joint.GetBodyA()->SetAwake(true);
    joint.GetBodyB()->SetAwake(true);
}

/// Leaves an unchanged joint alone, since setting a length makes it forget the load it carries.
void SetLengths(b2DistanceJoint& joint, float least, float rest, float most)
{
    if (joint.GetMinLength() == least && joint.GetLength() == rest && joint.GetMaxLength() == most)
        return;
    // Box2D clamps each bound against the other, so the old minimum has to go first: from 5..5 to
    // 2..2, setting the maximum straight away would leave it at 5.
    joint.SetMinLength(0);
    joint.SetMaxLength(most);
    joint.SetMinLength(least);
    joint.SetLength(rest);
    WakeBodies(joint);
}

void SetSpring(auto& joint, float frequency, float dampingRatio)
{
    constexpr float leastFrequency = 1e-3f;
    float stiffness = 0;
    float damping = 0;
    // Stiffness depends on the bodies' masses as well as the frequency, so it is worked out anew
    // each time. The floor keeps the frequency off zero, where a distance joint would have no
    // spring at all.
    b2LinearStiffness(stiffness, damping, SaneAtLeast(leastFrequency, frequency), SaneAtLeast(0, dampingRatio),
                      joint.GetBodyA(), joint.GetBodyB());
    if (stiffness != joint.GetStiffness())
        WakeBodies(joint);
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

} // namespace

REGISTER_COMPONENT(DistanceJoint2D);
REGISTER_COMPONENT(SpringJoint2D);
REGISTER_COMPONENT(HingeJoint2D);
REGISTER_COMPONENT(FixedJoint2D);
REGISTER_COMPONENT(TargetJoint2D);

void Joint2D::Describe(Fields& fields)
{
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("connectedAnchor", connectedAnchor);
    fields("collideConnected", collideConnected);
}

void Joint2D::OnEnable()
{
    World2D& world = World2D::Current();
    world.joints.Add(*this, world.NextSerial());
}

void Joint2D::OnDisable()
{
    World2D::Current().joints.Remove(*this);
}

void SpanJoint2D::Describe(Fields& fields)
{
    Joint2D::Describe(fields);
    fields("distance", distance);
}

// Box2D allows no length below its slop. A smaller value would be clamped there, and SetLengths
// would then find a difference at every step and reset the joint.
float SpanJoint2D::SaneDistance() const
{
    return SaneAtLeast(b2_linearSlop, distance.value_or(0));
}

std::optional<Vec2> SpanJoint2D::ConnectedAnchor() const
{
    return connectedBody ? connectedAnchor.value_or(Vec2()) : connectedAnchor;
}

b2Joint* SpanJoint2D::Make(const JointEnds2D& ends)
{
    b2Joint* joint = CreateAnchored(b2DistanceJointDef(), ends);
    if (!distance)
        distance = b2Distance(joint->GetAnchorA(), joint->GetAnchorB());
    return joint;
}

void DistanceJoint2D::Describe(Fields& fields)
{
    SpanJoint2D::Describe(fields);
    fields("maxDistanceOnly", maxDistanceOnly);
}

void DistanceJoint2D::Tune(b2Joint& joint) const
{
    const float length = SaneDistance();
    // Equal bounds make a rigid rod. With the lower bound down at the slop, only the upper one
    // holds, as in a rope.
    SetLengths(static_cast<b2DistanceJoint&>(joint), maxDistanceOnly ? b2_linearSlop : length, length, length);
}

void SpringJoint2D::Describe(Fields& fields)
{
    SpanJoint2D::Describe(fields);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
}

void SpringJoint2D::Tune(b2Joint& joint) const
{
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    SetLengths(spring, b2_linearSlop, SaneDistance(), saneLimit);
    SetSpring(spring, frequency, dampingRatio);
}

void HingeJoint2D::Describe(Fields& fields)
{
    Joint2D::Describe(fields);
    fields("limits", limits);
}

b2Joint* HingeJoint2D::Make(const JointEnds2D& ends)
{
    return CreateAnchored(b2RevoluteJointDef(), ends);
}

void HingeJoint2D::Tune(b2Joint& joint) const
{
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    // The solver lets a range narrower than twice its slop turn freely, so such a range is widened about its middle.
    constexpr float leastRange = 2 * b2_angularSlop * 1.01f;
    // Limits of 10 and 10 give a middle of 10° and a half range of 2.02°, so the hinge turns from
    // 7.98° to 12.02°. The absolute difference lets the limits come in either order.
    const Vec2 range = Sane(limits.value_or(Vec2()));
    const float middle = Radians(range.x + range.y) / 2;
    const float half = std::max(Radians(std::abs(range.y - range.x)), leastRange) / 2;
    hinge.EnableLimit(limits.has_value());
    hinge.SetLimits(middle - half, middle + half);
}

b2Joint* FixedJoint2D::Make(const JointEnds2D& ends)
{
    return CreateAnchored(b2WeldJointDef(), ends);
}

void TargetJoint2D::Describe(Fields& fields)
{
    fields("anchor", anchor);
    fields("target", target);
    fields("maxForce", maxForce);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
}

b2Joint* TargetJoint2D::Make(const JointEnds2D& ends)
{
    // The solver takes hold of the body where the first target lies.
    b2MouseJointDef definition;
    // A target that is already set is not used here: the body is held at its anchor, and Tune then
    // moves the pull to the target.
    definition.target = ends.own->GetWorldPoint(ToSolver(ends.ownAnchor));
    if (!target)
        target = FromSolver(definition.target);
    return Create(definition, ends);
}

void TargetJoint2D::Tune(b2Joint& joint) const
{
    auto& pull = static_cast<b2MouseJoint&>(joint);
    if (target && IsSane(*target))
        pull.SetTarget(ToSolver(*target));
    pull.SetMaxForce(SaneAtLeast(0, maxForce));
    SetSpring(pull, frequency, dampingRatio);
}

} // namespace engine
