#pragma once

#include <vector>

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Joints2D.h"
#include "framework/Framework.h"

namespace game {

/// Hairs are caught in the teeth of a comb. Pulled far enough, a hair comes loose; once all of it is clear of the
/// comb it flies off. The level is won when no hair is left in the comb.
class CombHairPage : public UILevel {
public:
    Ref<Node> combRt;

    void CheckWin();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// One hair: its children are its points, jointed one to the next.
class CombHairController : public Controller {
public:
    class PointMono;

    /// The latest drag, pointer less press position, in pixels.
    Vec2 mousePos;
    /// How far the drawn segments are brought towards the viewer.
    float depth = 0.01f;
    Ref<CombHairPage> page;
    Ref<Node> staticSeg;
    std::vector<Ref<PointMono>> points;
    bool isOut = false;
    float startDis = 0;
    bool isOk = false;

    void Began(Vec2 screenPos);
    void Draging(Vec2 screenPos);
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// A point of a hair, which the finger can take hold of.
class CombHairController::PointMono : public Controller, public PressHandler, public DragHandler {
public:
    bool isOk = false;
    Ref<Body2D> rb;
    Ref<Line> lr;
    Ref<DistanceJoint2D> dj;
    Ref<Node> rt;
    Ref<CombHairController> controller;
    Ref<Node> targetRt;
    bool isDown = false;
    Vec2 posDelta;
    Vec2 startPos;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Where the finger is in the world.
    Vec2 pointerWorld;
};

} // namespace game
