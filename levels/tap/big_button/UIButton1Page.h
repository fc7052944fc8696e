#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A launch console with one big red button and a giant hand above it. Dragging the hand down pushes the button, step
/// by step; pushed past its travel, it goes home and the level is won.
class UIButton1Page : public UILevel, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void PushHome();

    Ref<Node> land;
    Ref<Node> finger;
    Ref<Node> button;
    Vec2 defaultBtnAnchorPos{};
    /// The hand's anchored position less the pointer's, taken when the drag begins.
    Vec2 offset{};
    /// The highest the hand may be lifted, so that it stays below the overlay's buttons.
    float fingerTop = 0;
    bool isAnimationEnd = false;
    bool allowDrag = false;
    bool isDown = false;
    int lastHeight = 0;
};

} // namespace game
