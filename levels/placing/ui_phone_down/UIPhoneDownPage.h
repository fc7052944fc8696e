#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A phone rings on the desk. Picked up, it goes quiet, and dropped on its tray it is laid there and the level is won.
/// The page takes every drag; before the first pick-up only one that begins on the phone moves it.
class UIPhoneDownPage : public UILevel, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;

    /// The ringing phone with its shadow, shown until it is picked up.
    Ref<Node> spine_phone;
    Ref<Node> phone;
    Ref<Node> shadow;
    /// The phone has been picked up; it stays set.
    bool IsDrag = false;
    /// Cleared once the phone is dropped on its tray.
    bool canDrag = true;
    /// From the pointer to the phone, in the world.
    Vec2 posDelta;
};

} // namespace game
