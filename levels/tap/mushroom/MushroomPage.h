#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Mushrooms growing up the side of a mossy trunk, picked one at a time from the lowest up: pulled down far enough,
/// each snaps off and drops into the basket at the foot of the tree, and the next slides down into reach.
class MushroomPage : public UILevel {};

/// On each mushroom: pulled down by a seventh of the finger's travel, up or down, it comes loose past 0.4 units.
class MushroomController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    Ref<Body2D> rb;
    /// Where it springs back to.
    Vec3 originalPosition;
    /// It is this mushroom's turn.
    bool isReady = false;
    /// It has been picked.
    bool isOk = false;
    Vec2 currentMousePosition;
    Vec2 currentPosition;
    /// It has dropped into the basket.
    bool isFall = false;

private:
    /// The press was taken, so the drag has a start to measure from.
    bool isHeld = false;

    void OnCreate() override;
    bool Ignores() const;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;
};

/// Hands the turn from one mushroom to the next, in the template's order.
class MushroomsController : public Controller {
public:
    std::vector<Ref<MushroomController>> mushrooms;
    int currentIndex = 0;
    /// No mushroom is sliding into place.
    bool isComplete = true;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace game
