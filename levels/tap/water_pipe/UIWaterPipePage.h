#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A board of copper pipes between a tap and a dry fish tank. Each tap turns a piece a quarter; when every piece
/// stands right the water runs through, fills the tank, and the level is won.
class UIWaterPipePage : public UILevel {
public:
    bool willWin = false;

    void CheckWin();

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine ReadyWin();

    Ref<Node> waterpipeNode;
    Ref<Node> water_Vert_Rect;
    Ref<Node> water_Hori_Rect;
    Ref<Node> fish;
};

/// One pipe piece, whose name is the angle at which it stands right; a straight piece named "Vertical" stands right
/// upright either way up. Its angle counts up by 90 a tap and is never wrapped.
class waterpipeController : public Controller, public ClickHandler {
public:
    Ref<UIWaterPipePage> page;
    int tareuler = 0;
    int cureuler = 0;

    bool IsOk() const;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

} // namespace game
