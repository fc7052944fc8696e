#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"

namespace game {

/// Grilled skewers heaped on a board. Tap them away from the top of the heap down; a skewer with another lying across
/// it only wobbles. When every skewer is out, it is won.
class PickSkewerPage : public UILevel {
public:
    /// Wins once every skewer is out.
    void CheckWin();
};

/// One skewer of the heap.
class PickSkewerController : public Controller, public PressHandler {
public:
    /// The skewers that lie across this one.
    std::vector<Ref<PickSkewerController>> upList;
    bool isOk = false;

    void Describe(Fields& fields) override;
    /// It and whatever lies on it, still lying, wobble.
    void Shake();

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void ClickCheck();
    /// Lifted to the middle, enlarged, and carried off the top of the screen.
    void MoveToOk();

    Ref<PickSkewerPage> page;
    Ref<UIDepth> uIDepth;
};

} // namespace game
