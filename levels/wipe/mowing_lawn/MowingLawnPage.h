#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

/// A lawn of tall tufts and a mower that trails the finger. Every tuft that the mower reaches is cut and tossed away;
/// the level is won when none is left.
class MowingLawnPage : public UILevel {
public:
    /// Makes the tufts near the mower tremble, and cuts the first within reach.
    void CheckCutGrass(Ref<Node> rt);

protected:
    void OnCreate() override;

private:
    /// The uncut tufts in the order drawn, each with its trembling.
    std::vector<Ref<Node>> grasses;
    std::vector<Tween> shakes;
};

/// The mower: it heads for where the finger leads it at a limited speed, turning smoothly, its fan whirring.
class MowingLawnMowerController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<MowingLawnPage> page;
    Ref<Node> rt;
    Ref<Node> fanRt;
    /// Stands where the finger would put the mower, in reach.
    Ref<Node> posTempRt;
    Vec2 targetAnchorPos;
    float targetAngle = 0;
    /// Degrees the fan turns a frame.
    float speed = 0;
    float targetSpeed = 0;
    bool isDown = false;
    /// From the finger to the proxy.
    Vec2 posDelta;
};

} // namespace game
