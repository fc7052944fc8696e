#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What one side is told about two colliders that touch.
template <class ColliderType, class BodyComponent, class VectorType>
struct Contact {
    using Collider = ColliderType;
    using Body = BodyComponent;
    using Vector = VectorType;

    /// The other side: its collider, that collider's own node, and its body if it has one.
    Ref<Node> node;
    Ref<Collider> collider;
    Ref<Body> body;
    Ref<Collider> ownCollider;

    /// For collisions only. The normal points towards this side; the velocity is the other's less one's own, as they
    /// met.
    Vector point;
    Vector normal;
    Vector relativeVelocity;
};

/// Mixed into a component that wants to hear of the contacts of its node's colliders, or of all its node's body
/// carries. The calls come after a step's solving, ends first, and may change or destroy anything.
template <class Contact>
class ContactHandler {
public:
    /// At least one of the two colliders is a trigger. A stay follows in every step after the begin.
    virtual void OnTriggerBegin(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerEnd(const Contact&) {}

    /// Both are solid, and at least one was dynamic when they met.
    virtual void OnCollisionBegin(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionEnd(const Contact&) {}

protected:
    ~ContactHandler() = default;
};

} // namespace engine
