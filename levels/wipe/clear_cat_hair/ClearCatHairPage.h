#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Cat hairs all over a rug, a lint roller and a sleeping cat that lies on some of them. A tap sends the cat to its
/// next spot; the level is won when the roller has picked up every hair.
class ClearCatHairPage : public UILevel {
public:
    void CheckWin();
};

/// The lint roller. Hairs stick to its drum and turn with it as it rolls up or down.
class ClearCatHairBrushController : public Controller,
                                    public PressHandler,
                                    public DragHandler,
                                    public ContactHandler2D {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// Rustles now and then while the roller rolls.
    Routine RollSound();

    Ref<ClearCatHairPage> page;
    Ref<Node> rt;
    /// The drum.
    Ref<Node> contentRt;
    /// Stuck on the drum.
    std::vector<Ref<Node>> hairs;
    /// From the finger to the roller.
    Vec2 posDelta;
    Vec2 lastPos;
    bool isDown = false;
    /// The last drag step moved the finger more than a little.
    bool isMoved = false;
};

/// The cat, which sleeps at one of three spots, covering the hairs there, and runs to the next when tapped.
class ClearCatHairCatController : public Controller, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Breathes in and out, for as long as it sleeps.
    void SleepAnim();

    Ref<ClearCatHairPage> page;
    Ref<Node> rt;
    Ref<Node> sleep;
    Ref<Node> normal;
    float xScale = 1;
    int moveIndex = 0;
    std::vector<Vec2> targetPosions;
    /// The hairs that the cat covers at spot 0, 1 and 2.
    std::vector<Ref<Collider2D>> maskColl01, maskColl02, maskColl03;
    bool isRun = false;
};

} // namespace game
