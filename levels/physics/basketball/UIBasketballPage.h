#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/drag/BodyDrag.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

/// A basketball machine: push the ball down onto the spring launcher's handle and let go to fire it up the tube and
/// round into the net. The ball and the launcher carry the game.
class UIBasketballPage : public UILevel {};

/// The launcher: the spring under the handle follows the handle down and up, and creaks as it is pressed.
class LauncherController : public Controller {
public:
    /// The handle: a body held up by its joint, which never sinks further than the spring allows.
    class HandleMono : public Component {
    public:
        Ref<Node> rt;

        /// How far it is pushed down from where it rests, in canvas units: 0 at rest, negative when pushed.
        float Sunk() const { return rt->AnchoredPosition().y - rest.y; }
        /// Puts it back on its line at that depth.
        void SinkTo(float depth) { rt->SetAnchoredPosition(rest + Vec2(0, depth)); }

    private:
        void OnCreate() override;
        void OnStart() override;
        void OnUpdate() override;
        Routine Settle();

        Vec2 rest;
    };

    /// The deepest the handle goes.
    static constexpr float deepest = 340;

    Ref<Node> handle;
    Ref<Node> box;
    Ref<Image> springImg;
    float springLastHeight = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float springHeight = 0;
};

/// The ball: picked up by the finger anywhere, and fired when it is let go on the handle.
class Ball_BasketBallController : public SuperDragComponent, public ColliderPointerHandler, public ContactHandler2D {
public:
    Ref<UIBasketballPage> page;
    Ref<Collider2D> circleCollider2D;
    Ref<Node> handleRect;
    Ref<Collider2D> up;
    Ref<UIDepth> uIDepth;
    Ref<Body2D> rb;
    Vec2 posDelta;
    Ref<Node> lastObj;
    int lastJumpCount = 0;
    bool isSpring = false;

    // The ball answers to its collider under the finger, not to the canvas's drags.
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    /// The bounce and grip that the template gave the ball.
    struct Material {
        float friction = 0;
        float bounciness = 0;
    };

    void OnCreate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnCollisionStay(const Contact2D& other) override;
    void OnCollisionEnd(const Contact2D& other) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void RemoveMaterial();
    void RestoreMaterial();
    /// Opens the lid for the ball to pass, or closes it; its flap swings to show which.
    void SetLidOpen(bool open);

    Material physicMaterial2D;
};

} // namespace game
