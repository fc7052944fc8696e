#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A hand sharpener and a holder: sharpen the four pencils, then lay them in the holder from the shortest to the
/// longest, or the other way round.
class PencilSharpenerPage2 : public GameLevel {
public:
    /// A pencil is in the sharpener's slot.
    bool IsInUse = false;
    /// A sharpening is under way.
    bool animTime = false;
    /// The holder; its first four children are its places, each named "trigger" while it is free.
    Ref<Node> triggers;

    void CheckWin();

private:
    void OnCreate() override;
};

/// One pencil: slid into the slot it locks to the slot's height, pushed on against the blade it is sharpened, and
/// once sharp it settles into a free place of the holder when it is let go there.
class PencilController2 : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    /// Whether it may be taken or let go now.
    bool IsHandled() const;
    bool IsHolderPlace(const Ref<Node>& place) const;
    void Sharpen();
    Routine DropAsh();
    /// How far right of its place in the holder the pencil lies.
    float PlaceShift() const;

    Ref<Collider2D> coll;
    Ref<Body2D> rb;
    Ref<Node> shadow;
    Ref<Node> head;
    Ref<PencilSharpenerPage2> page;
    bool isOk = false;
    bool isDown = false;
    bool isPut = false;
    Vec2 posDelta;
    bool lockY = false;
    float LockYPos = 0;
    bool isEnter = false;
    /// Seconds left to vibrate for.
    float vibrating = 0;
    RoutineHandle ash;
};

} // namespace game
