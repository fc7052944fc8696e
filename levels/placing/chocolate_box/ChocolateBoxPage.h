#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class ChocolateBoxPieceController;

/// Chocolates lie in the numbered slots of a box; one dropped on another trades slots with it. Won when each lies in
/// the slot whose number is its place among the box's children.
class ChocolateBoxPage : public UILevel {
public:
    /// The chocolate that is held; at most one at a time.
    Ref<ChocolateBoxPieceController> currentObj;

    void CheckWin();
};

/// One chocolate.
class ChocolateBoxPieceController : public Controller, public PressHandler, public DragHandler {
public:
    /// The number of the slot that it lies in; it goes with the slot when two chocolates trade.
    int sortId = 0;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Slides to its slot.
    void MoveToPos();

private:
    void OnCreate() override;
    void SetOrder(int order);
    void StopTweens();

    /// The anchored position of its slot.
    Vec2 originPos;
    Ref<ChocolateBoxPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> shadow;
    /// From the pointer to the chocolate, in the world.
    Vec2 posDelta;
};

} // namespace game
