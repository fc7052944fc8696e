#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

#include <vector>

namespace game {

class HerdingSheepPage;

/// A sheep: it runs from the collie, never out of the field, and is led to its own place once it touches the pen.
class HerdingSheepSheepController : public Controller, public ContactHandler2D {
public:
    void Describe(Fields& fields) override;
    void Escape(Vec2 collieAnchorPos);

    bool isInFence = false;
    Ref<Node> shadowRT;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& contact) override;
    Vec2 Flight(Vec2 from, Vec2 collie, float b) const;
    Routine Bleat();

    Ref<HerdingSheepPage> page;
    Ref<Node> rt;
    Ref<Node> voice;
};

/// The sheepdog: dragged by the finger, it turns to the nearest free sheep and scares every sheep that comes close.
class CollieController : public Controller, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void FaceToNearSheep();
    void DriveAwaySheep();

    float maxDriveDistance = 3;
    Ref<Node> shadowRT;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    Routine Bark();

    Ref<Node> rt;
    Ref<Body2D> rb;
    Ref<Node> voice;
    Ref<HerdingSheepPage> page;
    float driveTimer = 0;
    bool isDrived = false;
    int lastIndex = -1;
    bool isRotated = true;
    Vec2 posDelta;
};

/// Drag a sheepdog across the meadow until every sheep has fled into the pen along the top.
class HerdingSheepPage : public UILevel {
public:
    void CheckWin();
    /// Keeps a point with a body of `size` inside the field, `above` units higher at the top.
    Vec2 Clamp(Vec2 at, Vec2 size, float above = 0) const;

    std::vector<Ref<HerdingSheepSheepController>> sheeps;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Puts a shadow under its owner, a little down and to the left, turned and scaled with it.
void FollowShadow(const Ref<Node>& owner, const Ref<Node>& shadow);

} // namespace game
