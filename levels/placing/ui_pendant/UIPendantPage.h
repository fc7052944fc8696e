#pragma once

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A wind chime in a window: four pendants hang on strings from the hooks of a beam. Each can be pulled up or down
/// and settles on a resting point of its own; the level is won when the tops of all four are level.
class UIPendantPage : public UILevel {
public:
    /// How far apart the highest and the lowest top may be.
    static constexpr float levelTolerance = 25;

    /// Wins once the tops of all pendants lie within `levelTolerance` of one another.
    void CheckWin();

private:
    void OnCreate() override;

    Ref<Node> root;
};

/// One pendant. It follows the finger within reach of its hook, and let go near a resting point of its own name it
/// snaps there with a small overshoot.
class PendantController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;
    void BeginDrag();
    void Snap(Vec2 rest);

    Ref<UIPendantPage> page;
    Ref<Node> hook;
    Ref<Line> lr;
    /// Anchored height at the last sound of the string.
    float lastHeight = 0;
    /// From the pointer to the pendant, in the world.
    Vec2 posDelta;
    bool isDown = false;
    /// The first move of this hold is still to come.
    bool dragPending = false;
    /// It has snapped to a resting point and has not been taken since.
    bool isIn = false;
};

} // namespace game
