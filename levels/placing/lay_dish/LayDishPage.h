#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Dishes slide sideways only; one let go near the table's runner snaps onto it, and five on it at once win.
class LayDishPage : public UILevel {
public:
    static constexpr int dishesToWin = 5;

    /// How many dishes sit on the runner.
    int okCount = 0;

private:
    void OnUpdate() override;
};

/// One dish, which counts once while it sits on the runner.
class DishController : public Controller, public ColliderPointerHandler {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Slides onto the runner and counts, unless it already does.
    void SnapOn();

    Ref<LayDishPage> page;
    Vec2 posDelta;
    bool isOk = false;
    bool isDown = false;
    /// -1 after a move to the right, 1 after one to the left, 0 once the finger is up: the sliding sound starts
    /// at each turn.
    int lastDir = 0;
    Vec2 lastMousePos;
};

} // namespace game
