#pragma once

#include "toolkit/rows/RowItem.h"

namespace game {

class StackTurtleController;

/// Six turtles stand on one another on the bank; restacked by size, either way up, they are content.
class StackTurtlePage : public UILevel {
public:
    /// The one that is held, which has left the stack.
    Ref<StackTurtleController> currentTurtle;
    /// The stack from the bottom up, but for the held one.
    Row<StackTurtleController> turtles;
    /// Its height is the stack's foot; its width follows the bottom turtle.
    Ref<Node> shadowRt;

    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Vec2 SlotOf(int index, StackTurtleController& turtle);
    /// The shadow takes the width of a new bottom turtle.
    void ShadowTo(float width);

    /// The bottom turtle for which the shadow was last resized.
    Ref<Node> lastTurtle;
};

/// One turtle, carried up and down the stack's middle.
class StackTurtleController : public RowItem, public PressHandler, public DragHandler {
public:
    bool isDown = false;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSlotTaken() override;

    Ref<StackTurtlePage> page;
};

} // namespace game
