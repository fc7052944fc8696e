#pragma once

#include "framework/Framework.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A balloon tied to a hand pump at a garden party. Each tap pumps it up, and it goes soft again all the time: quick
/// tapping blows it up till it bursts in confetti, which wins the level.
class UIBalloonPage : public UILevel {
public:
    Ref<Node> balloon;
    Ref<Skeleton> spine_balloon;

    void OnBtnBalloonClick();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace game
