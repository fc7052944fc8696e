#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Open pea pods on a kitchen board: hold a pea and it pops up, trembles for about a second and shoots off. Twelve
/// shots win.
class ShellPeasPage : public UILevel {
public:
    int shootCount = 0;

private:
    void OnUpdate() override;
};

/// On each pea, whose up axis points out of its pod. It rests on a static body and flies on a dynamic one.
class ShellPeasPeaController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    Ref<Node> shadow;
    Ref<Node> shadowUp;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void Tremble();
    void Shoot();
    /// The buzz of the hand while the pea trembles, rising towards the shot.
    Routine VibrateCoroutine();

    Ref<Body2D> rb;
    Ref<ShellPeasPage> page;
    Vec3 originPos;
    bool isDown = false;
    bool startTimer = false;
    float timer = 0;
    float animTime = 1;
    bool isShoot = false;
};

} // namespace game
