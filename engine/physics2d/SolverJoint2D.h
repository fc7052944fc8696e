#pragma once

#include "engine/physics2d/Joints2D.h"

class b2Body;

namespace engine {

/// Owns one of the solver's joints, which the solver may also destroy by itself, along with either body.
class JointSlot {
public:
    JointSlot() = default;
    JointSlot(const JointSlot&) = delete;
    ~JointSlot() { Reset(); }

    b2Joint* Get() const { return joint; }
    void Reset(b2Joint* replacement = nullptr);
    /// For the solver's notice that it is destroying a joint.
    static void Forget(b2Joint& joint);

private:
    b2Joint* joint = nullptr;
};

/// Where a joint is fastened. Anchors are world lengths in each body's frame.
struct JointEnds2D {
    b2Body* own = nullptr;
    b2Body* connected = nullptr;
    Vec2 ownAnchor;
    Vec2 connectedAnchor;
    /// Between the bodies when they were connected, in radians.
    float angle = 0;
    bool collide = false;
};

/// Keeps the solver's joint in step with a Joint2D.
class SolverJoint2D {
public:
    /// Either body is null while it is missing. Returns whether the joint holds.
    bool Pull(Joint2D& joint, const Body2D* body, b2Body* own, b2Body* connected);

private:
    JointSlot slot;
    JointEnds2D ends;
};

} // namespace engine
