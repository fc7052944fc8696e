#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A ring slid down the ring finger of a hand. On a finger the ring moves only along it; it is on the moment it
/// reaches the foot of the ring finger.
class WeddingRingPage : public GameLevel {};

/// The ring. Fingers are trigger areas named "finger1" (the slanted thumb) to "finger5", whose first child shows
/// the way along the finger while the ring is on it; "finger4Pos" is the solid foot of the ring finger.
class WeddingRingController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    /// Turns the ring to this angle, stopping whatever turned or moved it before.
    void TurnTo(float angle, float seconds);
    void SettleOnThumb();

    Ref<Body2D> rb;
    Vec2 posDelta;
    bool isWin = false;
    bool lockedX = false;
    bool isfinger1 = false;
    float lockedXValue = 0;
    bool isDown = false;
};

} // namespace game
