#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A long hair on a mole. Pulled slowly and steadily upwards, it stretches while the skin bulges, and finally pops
/// out and flies to the finger, which wins the level.
class UIEpilatePage : public UILevel, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void ShowIdle();

    Ref<Node> background1;
    Ref<Node> background2;
    Ref<Node> img_hair1;
    Ref<Node> img_hair2;
    Ref<Node> spine_hair;
    /// The highest pointer position of this drag so far, and where the drag began.
    Vec2 lastPos;
    Vec2 beginPos;
    bool isok = false;
    /// Seconds of pulling within reach of upright in this drag.
    float time = 0;
};

} // namespace game
