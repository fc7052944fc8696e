#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

#include <array>

namespace game {

/// One of the three big road buttons: its cap sinks while it is held, and each press is announced.
class DuckCrossRoadButtonController : public Controller, public PressHandler {
public:
    Signal<> OnButtonDown;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Node> buttonRt;
};

/// Reports the car that runs the duck over.
class DuckMono : public Controller, public ContactHandler2D {
    void OnTriggerBegin(const Contact2D& contact) override;
};

/// Step a duck at a time across seven lanes of traffic into the four doors of the houses beyond.
class DuckCrossRoadPage : public UILevel {
public:
    void GenerateDuck();
    void DuckDeath(Vec2 position);
    void ShadowAnim();
    /// The duck that the buttons move; empty between a door and the next duck.
    Ref<Node> CurrentDuck() const { return currentDuckRt; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnButtonUp();
    void OnButtonLeft();
    void OnButtonRight();
    /// A side step of one duck's width, towards -1 or +1.
    void Sidestep(int direction);
    /// The duck to step, once the buzz of a step has started; empty when no step may start now.
    Ref<Node> BeginStep();
    void Pulse(Ref<Node> duck);
    void TakeDoor(int door, Ref<Node> duck);
    Routine CarLane(int lane);
    Routine DoorSound();

    Ref<DuckCrossRoadButtonController> buttonUp;
    Ref<DuckCrossRoadButtonController> buttonLeft;
    Ref<DuckCrossRoadButtonController> buttonRight;
    Ref<Node> road;
    Ref<Node> duckTemplate;
    std::array<Ref<Node>, 3> carTemplates;
    Ref<Node> deathTemplate;
    Ref<Node> shadowRt;
    Ref<Node> currentDuckRt;
    std::array<bool, 4> isDoorClosed{};
    bool isMoving = false;
    bool isGenerating = false;
    float moveDuration = 0.15f;
};

} // namespace game
