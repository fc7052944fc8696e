#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "framework/Framework.h"

namespace game {

/// A clockwork hummingbird on a tinker's panel, in pieces: the wing and the tail ride on curved grooves, stepping from
/// stop to stop, and the body is painted on a big gear that carries the head on a small one. Every piece in its place,
/// the bird drinks from the flower.
class HummingBirdPage : public UILevel {
public:
    /// Wins once every sliding part and every gear below "Root" is right.
    void CheckWin();
    /// Stops every gear that stands directly below "Root".
    void StopRBMove();

protected:
    void OnCreate() override;

private:
    Ref<Node> root;
};

/// A part that slides along its groove, "Root/" + its name + "Line", whose children are the curve's control points.
/// It stands only at the curve's stops.
class HummingBirdLineController : public Controller, public PressHandler, public DragHandler {
public:
    int bezierSegNum = 10;
    int startSeg = 0;
    int okSeg = 0;
    /// Let go at its right stop.
    bool isOk = false;
    Ref<HummingBirdPage> page;

    /// The point of the Bezier curve of these control points at ratio.
    static Vec2 Bezier(const std::vector<Vec2>& points, float ratio);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Vec2> path;
    Vec2 posDelta;
    bool isDown = false;
    /// The stop nearest the finger at the last drag step; before any, the stop it started at.
    int chooseIndex = 0;
    int lastIndex = 0;
    bool isPlaySfx = false;
    /// Seconds since the last drag step, while held.
    float timer = 0;
};

/// A gear, turned by circling the finger round its middle. A carrier holds still when let go and carries, as its
/// first child, a gear that counts only once the carrier is right.
class HummingBirdPieceController : public Controller, public PressHandler, public DragHandler {
public:
    bool needLockRotate = false;
    /// The right rotation, in degrees; any whole number of turns away is as good.
    float okAngle = 0;
    bool isOk = false;
    Ref<HummingBirdPage> page;

    /// How far the gear stands from its right rotation, folded into -180..180.
    float Misalignment() const;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Body2D> rb;
    /// The rotation at the last tick of the teeth.
    float startAngle = 0;
    bool isDown = false;
    Vec2 startDirection;
    float originAngle = 0;
    Vec2 currentMousePos;
};

} // namespace game
