#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics3d/Contact3D.h"
#include "engine/render/Camera.h"
#include "framework/Framework.h"

namespace game {

/// Flick a crumpled paper ball from the desk into the waste bin across the room; a miss brings the next ball.
class ashbinPage2 : public GameLevel {
public:
    /// Copies the hidden ball and flies the copy in to where the balls rest.
    void GenerateNewGarbage();
    /// Set once the level is being left, when the balls leave the gravity to the page.
    bool isLeaving = false;

private:
    void OnStart() override;
    void OnExit() override;

    Ref<Camera> currentCam;
    Ref<Node> paperBall;
};

/// One paper ball: held, flicked or let go, and then in the bin or on the floor.
class GarbageController : public Controller, public ColliderPointerHandler, public ContactHandler3D {
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact3D& contact) override;
    void Throw();
    Routine SettleAndVanish();
    bool TakesInput() const;

    friend class ashbinPage2;

    Ref<ashbinPage2> page;
    Ref<Body3D> rb;
    Vec3 originalGravity;
    Vec3 originalPosition;
    bool isEnable = false;
    float t = 0;
    bool isEmission = false;
    bool timerStart = false;
    Vec2 mousePosition;
    Vec3 startPosition;
    bool isDown = false;
    bool isFail = false;
    float timer = 0;
    bool curOk = false;
};

} // namespace game
