#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics3d/Contact3D.h"
#include "framework/Framework.h"

namespace game {

/// A glass jar of sweets: swipe its lid off, then shake the jar until every sweet has fallen out.
class CandyJarPage : public GameLevel {
public:
    /// The lid is off, and the jar may be dragged.
    bool canDrag = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnExit() override;

    Ref<Node> candy;
    Vec3 originalGravity;
};

/// The screw lid: it turns while a finger on it sweeps to the right, and comes off after a while of that.
class LidMono : public Controller {
    void OnUpdate() override;
    void ComeOff();

    float timer = 0;
    bool isOk = false;
    Vec2 StartPos;
};

/// One sweet, which clinks on the glass and is gone once it has left the view.
class CandyMono : public Controller, public ContactHandler3D {
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact3D& contact) override;
};

/// Drags the open jar about, more sluggishly the farther it is from the middle, and brings it back when let go.
class JarController : public Controller, public ColliderPointerHandler {
    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    bool CanDrag();

    Ref<Body3D> rb;
    Ref<CandyJarPage> page;
    Vec2 startPos;
    Vec2 currentPos;
};

} // namespace game
