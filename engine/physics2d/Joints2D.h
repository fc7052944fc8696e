#pragma once

#include "engine/physics2d/Body2D.h"

class b2Joint;

namespace engine {

struct JointEnds2D;

/// Ties the body on its node to another body, or to the world. Its fields may be changed at any time, and it holds
/// while it is enabled and both bodies are live.
class Joint2D : public PhysicsPart {
public:
    /// The world, if never set.
    Ref<Body2D> connectedBody;
    /// In its own node's units.
    Vec2 anchor;
    /// In the connected node's units, or a point of the world. If unset, it is where `anchor` lies when they are
    /// connected.
    std::optional<Vec2> connectedAnchor;
    bool collideConnected = false;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SolverJoint2D;

    virtual std::optional<Vec2> ConnectedAnchor() const { return connectedAnchor; }
    virtual b2Joint* Make(const JointEnds2D& ends) = 0;
    /// Before each step, hands over the fields that may have changed.
    virtual void Tune(b2Joint&) const {}
};

/// A joint that spans a distance. An unset `connectedAnchor` is the connected body's own position.
class SpanJoint2D : public Joint2D {
public:
    /// In world units. If unset it is measured when first connected, and kept through copies and reconnections.
    std::optional<float> distance;

    void Describe(Fields& fields) override;

protected:
    float SaneDistance() const;

private:
    std::optional<Vec2> ConnectedAnchor() const override;
    b2Joint* Make(const JointEnds2D& ends) override;
};

/// A rod, or with `maxDistanceOnly` a rope.
class DistanceJoint2D : public SpanJoint2D {
public:
    bool maxDistanceOnly = false;

    void Describe(Fields& fields) override;

private:
    void Tune(b2Joint& joint) const override;
};

/// A spring whose length at rest is `distance`.
class SpringJoint2D : public SpanJoint2D {
public:
    /// Swings a second.
    float frequency = 1;
    /// At 1 it comes to rest without swinging.
    float dampingRatio = 0;

    void Describe(Fields& fields) override;

private:
    void Tune(b2Joint& joint) const override;
};

/// A pin about which the body turns.
class HingeJoint2D : public Joint2D {
public:
    /// The least and greatest turn from where it was connected, in degrees. A range of less than 4° holds as that.
    std::optional<Vec2> limits;

    void Describe(Fields& fields) override;

private:
    b2Joint* Make(const JointEnds2D& ends) override;
    void Tune(b2Joint& joint) const override;
};

/// Keeps the anchors together, and the angle between the bodies as it was when they were connected.
class FixedJoint2D : public Joint2D {
private:
    b2Joint* Make(const JointEnds2D& ends) override;
};

/// Pulls the anchor towards a point of the world on a spring.
class TargetJoint2D : public Joint2D {
public:
    /// If unset, it becomes where the anchor lies when the joint first holds.
    std::optional<Vec2> target;
    float maxForce = 1000;
    float frequency = 5;
    float dampingRatio = 1;

    void Describe(Fields& fields) override;

private:
    b2Joint* Make(const JointEnds2D& ends) override;
    void Tune(b2Joint& joint) const override;
};

} // namespace engine
