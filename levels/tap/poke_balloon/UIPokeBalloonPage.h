#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace engine {
class Line;
}

namespace game {

/// Balloons drift up over the rooftops and come round again from below. A cat on the roof stretches out its paw,
/// which the player steers into them; every balloon it touches bursts, and the level is won when all are gone.
class UIPokeBalloonPage : public UILevel {
public:
    class ArmMono;

    Ref<Node> balloonNode;

    /// Wins once no balloon is left.
    void CheckWin();

private:
    void OnCreate() override;
};

/// The cat's arm, stretched from its shoulder to wherever the paw is.
class UIPokeBalloonPage::ArmMono : public Controller {
public:
    /// In the world.
    Vec2 shoulder;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Line> arm;
    Ref<Node> paw;
};

/// A balloon, which rises a little in every physics step and starts again below the screen once it has left the top.
class PokeBalloonController : public Controller {
public:
    /// World units a step.
    float speed = 0;
    float pageHeight = 0;
    Ref<Node> rt;
    Ref<UIPokeBalloonPage> page;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// The paw: dragged between the middle of the screen and where it starts, it bursts whatever balloon it meets.
class CatPawController : public DragComponent, public ContactHandler2D {
public:
    Ref<UIPokeBalloonPage> page;

    void OnTriggerBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Burst(Ref<Node> balloon);
};

} // namespace game
