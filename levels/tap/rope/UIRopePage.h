#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Two baskets of fruit in a barn loft, hanging on one rope over a beam with two pulleys. Pulling one side down
/// lowers its basket and lifts the other by as much; letting go with both hanging level (within 50) wins.
class UIRopePage : public UILevel, public DragHandler {
public:
    /// The two rope ends; a rope's length is its height.
    Ref<Node> left_rope, right_rope;
    float minHeight = 1000;
    float maxHeight = 3000;
    /// The drag began on a rope.
    bool allowDrag = false;
    /// The pointer's last position, in screen pixels.
    Vec2 lastPos;
    /// The pulled rope's length at the last creak.
    float lastHeight = 0;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

} // namespace game
