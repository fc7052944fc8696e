#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A dart stall at the fair: balloons drift across on five ropes, one a second on each, and a press throws a dart at
/// the pressed point. Thirty red balloons burst win; the yellow and blue ones only pop.
class ShootBalloonPage : public UILevel, public PressHandler {
public:
    /// Bursts a balloon hit at a world point: its pieces fly apart from there.
    void BalloonBoom(Ref<Node> balloon, Vec3 from);
    void BalloonIconAnim();
    void TrueIconAnim();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    Routine Lane(float y, bool toLeft);
    void Launch(float y, bool toLeft);
    Vec2 VisibleSize() const;

    Ref<Node> dartsObj;
    Ref<Image> fill;
    Ref<Node> balloonObj;
    Ref<Node> yellowBalloonObj;
    Ref<Node> blueBalloonObj;
    Ref<Node> balloonIcon;
    Ref<Node> trueIcon;
    /// Balloons are drawn above it and below the darts.
    Ref<Node> ropes;
    std::vector<Ref<Node>> balloons;
    float scaleFactor = 1;
    int boomCount = 0;
    float pitch = 0.4f;
};

} // namespace game
