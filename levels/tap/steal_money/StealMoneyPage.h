#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

class StealMoneyHandController;

/// A night in a gallery: a chest of loot lies under a guard lamp whose beam sweeps to and fro. A tap sends the
/// grabber out there and back, and on its way back it snatches a piece of loot it passes close to. Caught in the beam,
/// it sets off the alarm, drops what it holds and draws back. Twelve pieces stolen win.
class StealMoneyPage : public UILevel, public ClickHandler {
public:
    Ref<Body2D> warningRt;
    Ref<StealMoneyHandController> handController;
    int stealCount = 0;

    /// One sweep of the beam, which starts the next.
    void LightRound();
    /// Flashes the beam and the room red, with three beeps.
    void Waining();
    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// The grabber. It rests below the scene, reaches for a tapped point and comes back, taking one piece of loot on the
/// way back.
class StealMoneyHandController : public Controller, public ContactHandler2D {
public:
    Ref<StealMoneyPage> page;
    Ref<Body2D> rb;
    Vec3 originPos;
    bool isMoving = false;
    bool canSteal = false;
    bool isStealing = false;
    /// The piece it carries, while it carries one.
    Ref<Node> heldItem;

    void MoveToPosition(Vec3 targetPos);

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerStay(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void Steal(Ref<Node> item);
    void Caught();
    /// Back to rest in so many seconds, and then ready for the next tap.
    void ReturnHome(float seconds);
};

} // namespace game
