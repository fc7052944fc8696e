#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A kitchen tap left running. Dragging the hand on its wheel to the right turns it shut a little at a time; the
/// stream thins and the running water quietens with it, and once it is shut the level is won. The page sets the
/// ambient volume while it runs and puts the saved one back when it goes.
class UIFaucetPage : public UILevel, public DragHandler {
public:
    Ref<Skeleton> spine_faucet;
    Ref<Skeleton> spine_hand;
    Ref<Skeleton> shuizhu;
    Ref<Skeleton> shuihua;
    Ref<Node> hand;
    int ambVolume = 100;
    /// The current drag began on the hand.
    bool allowDrag = false;
    /// The rightmost pointer position of this drag, in screen pixels.
    Vec2 lastpos;
    /// How far the tap is turned; it is shut at 2.
    float time = 0;
    Vec2 lastMousePos;
    /// Time the pointer has been held without moving left.
    float timer = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

} // namespace game
