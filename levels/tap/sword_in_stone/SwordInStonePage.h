#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A sword stuck in a stone on a knoll. Every press jerks it upwards and knocks chips off the stone, but it keeps
/// sinking back: only quick, steady tapping draws it out, and then it flies up and the level is won.
class SwordInStonePage : public UILevel, public PressHandler {
public:
    Ref<Node> swordRt;
    Ref<Node> bg;
    std::vector<Ref<Node>> particles;
    Vec2 originAnchorPos{0, -50};
    Vec2 parGenPos;
    bool isOk = false;
    /// Seconds since the last press that counted.
    float controlTimer = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// The sword comes free at the end of a jerk that leaves it high enough.
    void CheckPulledOut();
    void StarAnim(Ref<Node> star, bool needDelay);
    void ThrowChip(int fromX, int toX, int impulseFromX, int impulseToX);
    Routine ParticleCoroutine();
};

} // namespace game
