#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

class LandOnMarsPage;

/// A touch zone, held by a finger or, for the zone named "Left" or "Right", by the key A or D.
class LandOnMarsDownListener : public Controller, public PressHandler {
public:
    Signal<> OnDown;
    Signal<> OnUp;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
};

/// The rocket: a rock that touches it once it has been steered destroys it.
class LandOnMarsRocketController : public Controller, public ContactHandler2D {
private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& contact) override;

    Ref<LandOnMarsPage> page;
};

/// Steer a rocket past the rocks with two touch zones until Mars comes, then fly up to it.
class LandOnMarsPage : public UILevel {
public:
    void RocketDeath();
    bool CanCrash() const { return isMoved && !isDeath; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnExit() override;
    void GenerateRocket();
    void FireAnim();
    void FlameOff(float seconds);
    void Turn(float angle);
    Vec2 ClampLimit(Vec2 pos) const;
    Vec2 VisibleSize() const;
    void WinFlight();
    Routine Rocks();
    Routine Rumble();

    std::vector<Ref<Node>> meteorites;
    Ref<Node> ufo;
    Ref<Node> rocketObj;
    Ref<Node> currentRocket;
    Ref<Body2D> rocketRb;
    Ref<Node> rocketFireRt;
    Ref<RawImage> starImg;
    Ref<LandOnMarsDownListener> OnLeft;
    Ref<LandOnMarsDownListener> OnRight;
    Ref<Node> marsRt;
    float angle = 35;
    float scaleFactor = 1;
    bool isMoved = false;
    bool isLeftDown = false;
    bool isRightDown = false;
    bool isMarsShowed = false;
    bool isMarsReached = false;
    float allTime = 0;
    float starMoveSpeed = 0.1f;
    bool isDeath = true;
};

} // namespace game
