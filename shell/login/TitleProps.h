#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

// The toys of the title page. Each answers a tap with a short animation and a sound, and changes nothing else.

namespace game {

class UIMainLogin;

/// A fly that flies the next of three paths when tapped, leaving a fading trail of dots.
class FlyBug : public Controller {
public:
    Ref<Node> fly;
    Ref<Button> btnFly;
    Ref<Skeleton> sg;
    std::vector<Vec3> path1, path2, path3;
    Ref<Node> point;
    Ref<UIMainLogin> login;
    Tween tweener;
    int index = 0;
    bool isFlying = false;
    float timer = 0;

    static std::vector<Vec3> getPointsByPath(Ref<Node> path);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine Fly();
    Routine FadeDot(Ref<Node> dot);
};

/// A ladybug that spins once when pressed.
class LadyBug : public Controller, public ColliderPointerHandler {
public:
    Ref<Skeleton> spine_piaochong;
    bool isRun = false;

    void OnColliderPress(const PointerEvent&) override;

private:
    void OnCreate() override;
};

/// A toy that plays its animation when pressed, once the intro is over.
class UIThings : public Controller, public ColliderPointerHandler {
public:
    bool isAnimEnd = true;
    std::string ClickSound;
    Vec3 defaultPos, targetPos1, targetPos2;

    void OnColliderPress(const PointerEvent&) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// A clock whose hand steps an eighth of the dial with each press, filling its ring.
class UIThingsWatch : public Controller, public ColliderPointerHandler {
public:
    Ref<Image> bg;
    Ref<Node> point;
    float currentAngle = 0;

    void OnColliderPress(const PointerEvent&) override;

private:
    void OnCreate() override;
};

/// Draws a page that curls over from its right edge: `ratio` 0 is flat.
class SimpleFlipComponent : public Component {
public:
    Ref<Image> mainImage;
    Ref<Image> backImage;

    float ratio() const { return ratio_; }
    void ratio(float value)
    {
        ratio_ = value;
        Move(value);
    }
    void Move(float p_ratio);

private:
    void OnCreate() override;

    float ratio_ = 0;
};

/// A wall calendar whose page curls open to a random depth when tapped, and lies flat again at the next tap.
class LoginCalender : public Controller, public PressHandler {
public:
    Ref<SimpleFlipComponent> flipComponent;
    bool isFlip = false;
    bool animEnd = true;
    float value = 0;

    void OnPointerDown(const PointerEvent&) override;

private:
    void OnCreate() override;
};

/// A battery that shows the device's charge, and charges up and back down when tapped.
class BatteryIconController : public Controller {
public:
    Ref<Image> batteryFill;
    bool chargeBattery = false;
    bool ischarged = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine Charge();
};

/// Four signal bars that dim and light one after another when tapped.
class SignalIconController : public Controller, public PressHandler {
public:
    std::vector<Ref<Image>> signals;
    bool isAnim = false;

    void OnPointerDown(const PointerEvent&) override;

private:
    void OnStart() override;
};

/// Markers that templates may carry.
class BackButton : public Controller {};
class UIJumpLevel : public Controller {};

} // namespace game
