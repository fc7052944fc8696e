#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Eighty soybeans fill a bowl and a hand waits above them. Dragging the hand straight down through the beans to the
/// bottom of the bowl wins.
class UISoybeanPage : public UILevel, public DragHandler {
public:
    Ref<Node> parent;
    Ref<Node> child;
    Ref<Node> self_rect;
    Ref<Node> hand;
    /// The current drag began on the hand.
    bool allowDrag = false;
    /// The pointer at the last event, in pixels.
    Vec2 lastPos;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Scatter();
};

/// The hand: it rattles the beans it knocks while it is dragged, and its fingertip wins at the bottom.
class Hand_SoybeanController : public Controller, public ContactHandler2D {
public:
    class TriggerMono;

    Ref<UISoybeanPage> page;

    void OnCollisionBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;
};

/// The fingertip.
class Hand_SoybeanController::TriggerMono : public Controller, public ContactHandler2D {
public:
    void OnTriggerBegin(const Contact2D& contact) override;
};

} // namespace game
