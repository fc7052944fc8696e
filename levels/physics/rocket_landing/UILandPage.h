#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

class UILandPage;

/// A thruster button: while it is held, its flame burns and the page pushes the rocket.
class LandInputHandler : public Controller, public PressHandler {
public:
    Ref<UILandPage> page;
    bool isDown = false;
    /// The flame's start has been played for this press.
    bool isAnim = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    Ref<Skeleton> Flame() const;
};

/// A rocket over the moon: hold the left thruster to drift right, the right one to drift left, and both to rise
/// straight; it lands when it comes down on the pad close enough to the pad's middle.
class UILandPage : public UILevel {
public:
    Ref<Skeleton> rocket;
    Ref<Skeleton> leftfire, rightfire;
    Ref<Body2D> Rig2D;
    /// What shakes while a thruster burns.
    Ref<Node> rt;
    Ref<LandInputHandler> leftHandle, rightHandle;
    /// The last thrust: -1 none yet, 0 straight or idle, 1 the right thruster alone, 2 the left one alone.
    int clickStage = -1;
    bool isShaking = false;
    /// The rocket has touched down; nothing steers it any more.
    bool willWin = false;

    void ShakeScreen();
    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Routine Shaking();
    Routine Landing();
};

/// The rocket's own contacts: the pad's zone lands it, and the plain thumps.
class Rocket_LandController : public Controller, public ContactHandler2D {
public:
    Ref<UILandPage> page;

    /// How far from the pad's middle, in world units, a rocket may come down and still land.
    static constexpr float landingReach = 0.4f;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnDestroy() override;
};

} // namespace game
