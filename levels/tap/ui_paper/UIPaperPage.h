#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A roll of paper on its holder on the bathroom wall: swipe down anywhere to pull the paper off, faster for a longer
/// swipe. Left alone the roll slows and stops; when it has run out, the paper tears off.
class UIPaperPage : public UILevel, public DragHandler {
public:
    void PlayAnim();
    void SetSpeed(float newSpeed);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Lowers the speed a little every physics step, down to a standstill, until it is stopped.
    Routine SlowDown();
    void TearOff();

    Ref<Skeleton> spine_paper;
    float speed = 0;
    Vec2 lastPos;
    Vec2 lastMousePos;
    float timer = 0;
    bool isplay = false;
    bool willwin = false;
};

} // namespace game
