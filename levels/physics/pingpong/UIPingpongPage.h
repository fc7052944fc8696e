#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/rotators/STurnAroundComponent.h"
#include "toolkit/widgets/CountComponent.h"

namespace game {

/// Keep-ups: turn the bat under a ping-pong ball so that it bounces twenty times; a dropped ball starts the count
/// again.
class UIPingpongPage : public UILevel {
public:
    Ref<Node> ball;
    Ref<CountComponent> CountCom;
    /// Bounces still needed.
    int count = 20;
    /// The ball hangs still until the first turn of the bat.
    bool waitStart = true;

    void GameStart();
    void MinusPingPongCount();
    void Restart();

    static constexpr int bounces = 20;

private:
    void OnCreate() override;
};

/// The bat, turned by circling a finger round it, never beyond its tilt either way.
class Hand_PingPongController : public STurnAroundComponent {
public:
    Ref<UIPingpongPage> page;

    static constexpr float mostTilt = 13;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The ball: every bounce clicks, and each one off the bat counts.
class PingPongController : public Controller, public ContactHandler2D {
public:
    Ref<UIPingpongPage> page;
    Ref<Body2D> rig2d;

    /// The fastest a bounce off the bat may send it up, in world units a second.
    static constexpr float mostRise = 30;

private:
    void OnCreate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
};

} // namespace game
