#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Loose balls on a pool table and the wooden triangle: drag the balls one by one into it, and the level is won once
/// every ball has settled inside.
class UIBilliardsPage : public UILevel {
public:
    /// Its children are the balls.
    Ref<Node> ballNode;

    void CheckWin();

private:
    void OnCreate() override;
};

/// A ball: lifted while it is held, so that it passes over the others and the triangle; it counts as racked once it
/// has lain inside the triangle for half a second and rolls slowly.
class Ball_BilliardsController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    Ref<UIBilliardsPage> page;
    Ref<Body2D> rb;
    Ref<Node> rt;
    bool isOk = false;
    bool willWin = false;
    /// Seconds spent inside the triangle.
    float time = 0;
    /// From the pointer to the ball at the press, in the world.
    Vec3 posDelta;
    bool isDown = false;
    /// The latest pointer position, in pixels.
    Vec2 currentPoint;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
};

} // namespace game
