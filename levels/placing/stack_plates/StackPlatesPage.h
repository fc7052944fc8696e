#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Numbered plates are stacked on the mat in the middle, plate 1 first; one out of turn lies where it was put down.
class StackPlatesPage : public UILevel {
public:
    /// The sorting order of the next plate picked up, above every stacked one.
    int maxDepth = 20;
    /// The number of the plate that may be stacked next.
    int currentIndex = 1;
    /// The depth of the plate being dragged, nearer with each press.
    float currentZ = 0;

    /// Wins once every plate is on the stack.
    void CheckWin();
};

/// One plate, whose name ends in its number.
class PlateController : public Controller, public ColliderPointerHandler {
public:
    /// It is on the stack, where it can no longer be taken.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    /// Stacks it if it is next and was let go near the middle.
    void CheckOK();
    void SetOrder(int order);

    Ref<UIDepth> uIDepth;
    Ref<UIDepth> shadowDepth;
    Ref<StackPlatesPage> page;
    Vec2 posDelta;
};

} // namespace game
