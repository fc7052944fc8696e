#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/Routine.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
}

namespace game {

class ParkingLotPage;

/// A parked car that slides along its open axes while it is dragged and stops against whatever it meets; the main
/// car wins the level once it reaches the exit.
class ParkingCarController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isMainCar = false;
    bool openX = false;
    bool openY = false;
    bool isDown = false;

    void Describe(Fields& fields) override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    /// Jolts its picture.
    void ShakeImage();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Honk();
    void ShowLights(bool shown);

    Ref<ParkingLotPage> page;
    Ref<Body2D> body;
    Vec2 posDelta;
    bool isCollOther = false;
    bool skipColl = false;
};

/// A car park of jammed cars: slide them out of the way until the red car can drive out of the exit.
class ParkingLotPage : public UILevel {};

} // namespace game
