#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class UIBricksPage;

/// The ball: counts its hits on the brick, cracks it twice and breaks it on the third.
class Ball_BricksController : public Controller, public ContactHandler2D {
public:
    void CreateChip(int SubIndex);

    int Count = 0;

private:
    void OnCreate() override;
    void OnCollisionBegin(const Contact2D& contact) override;

    Ref<Body2D> rig2D;
    Ref<UIBricksPage> page;
    Ref<Node> brick;
};

/// A one-brick breakout: a press serves the ball, a drag anywhere slides the paddle, and the third hit on the brick
/// wins.
class UIBricksPage : public UILevel, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    bool isStart = false;
    float direction = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Body2D> ball;
    Ref<Collider2D> brick;
    Ref<Node> box;
    Vec2 lastPos;
    float scaleFactor = 1;
};

} // namespace game
