#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A painting cut into strips that are swapped until they stand in order from top to bottom.
class PaintPuzzlePage : public UILevel {
public:
    /// Some strip is on its way to a new place.
    bool isSomeAnim = false;
    /// Some strip is held.
    bool isSomeDown = false;

    /// Wins once the strips under "Board" stand in their child order, the first at the top.
    void CheckWin();
};

/// One strip, which is dropped on another to swap places with it.
class PaintPieceController : public Controller, public PressHandler, public DragHandler {
public:
    bool isAnim = false;

    /// Moves the strip to a new home.
    void MoveToTarget(Vec3 target, float duration);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    bool IsLocked() const { return isAnim || page->IsWin || page->isSomeAnim; }

    Ref<UIDepth> depth;
    /// Where it was created, then wherever a swap moved it.
    Vec3 originalPos;
    Ref<PaintPuzzlePage> page;
    Vec2 posDelta;
    bool isDown = false;
};

} // namespace game
