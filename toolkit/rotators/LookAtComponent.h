#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A lever or needle: the target's up axis points at the dragging finger.
class LookAtComponent : public Controller, public DragHandler {
public:
    /// Points away from the finger instead.
    bool isBack = false;
    /// Bounds of the local angle.
    float min = -180;
    float max = 180;
    /// It turns in steps of so many degrees; 0 for smoothly.
    int angle = 0;

    void Describe(Fields& fields) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;

    /// Its own node unless set.
    Ref<Node> target;
};

} // namespace game
