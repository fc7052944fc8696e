#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/Framework.h"

namespace game {

/// Tins tumble about a kitchen counter; each kind is stacked in its own compartment of the pantry shelf.
class OrganizeCannedPage : public UILevel {
public:
    /// The sorting order of the next tin to be picked up.
    int sortNum = 11;
    /// The compartments, whose names hold the names of the tins they take.
    std::vector<Ref<Node>> areas;

    /// The first compartment that holds the tin's middle and is taller and wider than the tin.
    Ref<Node> CheckInArea(Ref<Node> targetRt);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// One tin.
class OrganizeCannedController : public Controller, public PressHandler, public DragHandler {
public:
    /// Rests in one of its own compartments; worked out every frame.
    bool isOK = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    float FallingGravity() const;

    Ref<OrganizeCannedPage> page;
    /// The compartment under the tin at its last drag step.
    Ref<Node> areaRt;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;
    Vec2 posDelta;
    bool isDown = false;
};

} // namespace game
