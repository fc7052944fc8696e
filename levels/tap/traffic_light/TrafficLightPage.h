#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

enum class TrafficLightType { Green = 0, Red = 1, Yellow = 2 };

/// A puppy crossing a wide street on the zebra stripes: while a finger is held it hops forward and the street scrolls
/// under it. The light changes by itself; a hop that ends on red brings a car, and the crossing starts again.
class TrafficLightPage : public UILevel, public PressHandler {
public:
    TrafficLightType currentLightType = TrafficLightType::Green;

    void SwitchTrafficLight(TrafficLightType lightType);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Jump();
    void Landed();
    void GenerateFootprint();
    void GetImpact();
    void EyeAnim();
    Routine TrafficLightCoroutine();
    Routine FlashYellowLitCoroutine();

    Ref<Node> dogRt;
    Ref<Node> roadRt;
    Ref<Node> carRt;
    Ref<Node> eyeRt;
    Ref<Node> normalEye;
    Ref<Node> deathEye;
    Ref<Node> greenLit;
    Ref<Node> yellowLit;
    Ref<Node> redLit;
    Ref<Node> footprintObj;

    float originRoadY = 0;
    Vec2 dogOriginPos;
    Vec2 eyeOriginPos;
    float onceJumpTime = 0.15f;
    float onceJumpDistance = 150;
    float timer = 0;
    bool isDown = false;
    bool isStarted = false;
    bool isJumping = false;
    bool isLeftFoot = false;
    bool isReseting = false;
    bool isOK = false;
};

} // namespace game
