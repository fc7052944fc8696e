#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "toolkit/puzzle/NormalPuzzlePageTemplate.h"

namespace game {

/// A piece that is lifted, carried in reach and dropped, and settles into its slot: a node with a trigger.
/// In fixed mode that is the slot of its own name. In free mode it is any slot that no other piece has claimed by
/// appending "_" and its name to the slot's, and the piece is in place when the slot's name begins with its own.
class NormalPuzzlePieceControllerTemplate : public Controller,
                                            public PressHandler,
                                            public DragHandler,
                                            public ColliderPointerHandler,
                                            public ContactHandler2D {
public:
    bool isOk = false;

    bool isFixedPositionPuzzle = true;
    /// Takes the pointer by its collider instead of its picture; a slot then counts only within the distance.
    bool useColliderToMove = false;
    float colliderCheckDistance = 0.3f;
    /// With collider input: is carried by its body, so that it bumps into things.
    bool usePhysicMove = false;
    int winOrder = 5;
    bool canDragFromOk = true;

    float basicRotate = 0;
    float downScale = 1.05f;
    float downAnimTime = 0.1f;
    float upScale = 1;
    float upRotate = 15;
    float upAnimTime = 0.1f;

    /// Settles with an overshoot and a wobble.
    bool hasResilience = true;
    float resilienceRotate = 5;
    float resilienceStrength = 0.6f;
    float resilienceTime = 0.17f;

    /// Has a child "shadow" that shows how high it is lifted.
    bool needShadow = false;
    Vec2 shadowDirection{1, -1};
    float shadowDefaultDistance = 1;
    float shadowMoveDistance = 10;

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnColliderPress(const PointerEvent& event) final;
    void OnColliderDrag(const PointerEvent& event) final;
    void OnColliderRelease(const PointerEvent& event) final;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// It has just been picked up, let go, or has settled in place.
    virtual void OnDown() = 0;
    virtual void OnUp(bool isEnterArea) = 0;
    virtual void OnOk() = 0;

    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;

    Ref<Body2D> rb;
    Ref<UIDepth> uIDepth;
    Ref<Node> shadowRT;
    Ref<NormalPuzzlePageTemplate> page;
    /// It is over a slot that would take it, at `targetPos`; in free mode that slot is `triggerTarget`.
    bool isEnterArea = false;
    Vec2 targetPos;
    Ref<Node> triggerTarget;

private:
    bool IsLocked() const { return page->IsWin || (isOk && !canDragFromOk); }
    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);

    void LiftAboveOthers();
    void SetOrder(int order);
    void MoveShadow(float distance, float seconds, float alpha, float fadeSeconds);
    Tween MoveIntoSlot();
    void Settle();

    void EnterSlot(Ref<Node> slot);
    bool IsInReach(Ref<Node> slot) const;
    bool IsOpenSlot(Ref<Node> slot) const;
    void FreeClaim();

    Vec2 posDelta;
    /// The finger that holds it.
    std::optional<int> holder;
    Ref<Node> claimedSlot;
};

} // namespace game
