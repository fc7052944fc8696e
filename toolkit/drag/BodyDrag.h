#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/Framework.h"

namespace game {

/// Takes a body into the hand: weightless, and still whatever it was doing, so that a piece let go where gravity does
/// not reach it stays there instead of drifting on with the speed it had when it was caught.
void PickUp(Body2D& body);

/// What the two ways of dragging a 2D body share: the body runs ahead of the pointer by the pointer's last motion,
/// in reach, and comes back when it is thrown out of reach.
class BodyDrag : public Controller, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnEndDrag(const PointerEvent&) override { IsDrag = false; }

protected:
    void OnStart() override;
    /// Moves the body to the pointer's world position plus its motion since `lastPos` plus `shift`.
    void Lead(Vec2 pointer, Vec2 shift = {});
    /// Gives the body a ReturnToReach, once it is known.
    void ComeBackWhenLost();

    Ref<Body2D> rig2D;
    /// Its own node unless set.
    Ref<Node> target;
    bool IsDrag = false;
    /// The pointer's world position at the previous move.
    Vec2 lastPos;
};

/// Drags a body by its centre. It is weightless while held and falls fast once let go.
class SuperDragComponent : public BodyDrag {
public:
    /// Whether it follows in every physics step as well, and not only when the finger moves.
    bool InFixUpdate = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
};

/// Drags the target's body by the point where it was grabbed, once in each physics step.
class Rigidbody2DDragComponent : public BodyDrag {
public:
    void OnBeginDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Collider2D> collider2d;
    /// From the pointer to the target, in the world.
    Vec2 offset;
};

} // namespace game
