#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A basketball in a hand: a press anywhere flicks the hand up and throws the ball, a release lowers it again.
/// A ball in the basket wins; one that flies off the screen counts a failure and comes back to the hand.
class FingerBasketballPage : public UILevel {
public:
    Ref<Node> basketball;

    /// The ball: it knows the basket and the edges of the screen.
    class FingerBasketballMono : public Controller, public ContactHandler2D {
    public:
        Ref<FingerBasketballPage> page;
        Ref<Node> rt;
        Ref<Body2D> rb;
        Vec2 originPos;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void OnTriggerBegin(const Contact2D& other) override;
        void OnCollisionBegin(const Contact2D& other) override;
    };

private:
    void OnCreate() override;
};

/// The hand, a body that turns about the wrist: up while the screen is pressed, down again once it is let go.
class FingerBasketballController : public Controller {
public:
    Ref<Body2D> rb;
    Ref<FingerBasketballPage> page;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Turns the hand to `angle`, so many times faster than a second.
    Routine TurnTo(float angle, float pace);

    RoutineHandle flick;
    RoutineHandle lowering;
};

} // namespace game
