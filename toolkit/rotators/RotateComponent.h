#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// The base of a level page whose target turns at a steady rate while the finger moves sideways: counter-clockwise
/// for a move to the right.
class RotateComponent : public UILevel, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;

    /// Its own node unless set.
    Ref<Node> target;
    /// The pointer at the previous event.
    Vec2 lastPos;
    /// Degrees a second.
    float speed = 80;
    bool isReverse = false;
};

} // namespace game
