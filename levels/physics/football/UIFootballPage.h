#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A five-a-side court: each tap on the football kicks it away from the finger, until it rolls into the goal.
class UIFootballPage : public UILevel {
    void OnExit() override;
};

/// The football: kicked by a tap, with a burst where the foot struck, and a shadow that rolls along with it.
class FootballController : public Controller, public ClickHandler, public ContactHandler2D {
public:
    Ref<Skeleton> spine_boom;
    Ref<UIFootballPage> page;
    Ref<Node> ballRect;
    Ref<Node> shadowRect;
    Ref<Body2D> ballRig2D;
    /// The kick's strength.
    float speed = 4000;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
};

} // namespace game
