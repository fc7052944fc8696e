#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace game {

/// Eight slices go back onto the board, each turning to point away from its middle. The pizza is whole when the
/// slices run round in order, starting anywhere.
class PizzaPuzzlePage : public UILevel {
public:
    /// The order and the depth that the next slice picked up gets.
    int sortId = 11;
    int zDepth = -1;
    /// Holds the slots.
    Ref<Node> bg;

    void Describe(Fields& fields) override;
    void CheckWin();

private:
    void OnCreate() override { bg = node->Find("BG"); }
};

/// One slice. Its name ends in its number, and a slot that it sits in is called "Pos_" and its name.
class PizzaPuzzleController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isEnter = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override { triggerObj.Leave(other.node); }

    bool IsLocked() const { return page->IsWin || IsGameLevelPaused(); }
    void SetOrder(int order);

    Ref<PizzaPuzzlePage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> shadow;
    Vec3 shadowOffset;
    Vec2 posDelta;
    Ref<Node> enteredObj;
    /// The free slot under the slice. Another slice or slot that it also touches does not take it away.
    SlotInReach triggerObj;
};

} // namespace game
