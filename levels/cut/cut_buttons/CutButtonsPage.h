#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Buttons sewn on a picture, and a pair of scissors. Held, the scissors snap and glide after the finger, and every
/// button that comes just in front of their blades is snipped off and drops. The level is won when none is left.
class CutButtonsPage : public UILevel {
public:
    /// The buttons still sewn on, in the order of the page's children.
    std::vector<Ref<Node>> buttons;

    /// Snips every button that lies close in front of the scissors `rt`.
    void CheckCutButtons(Ref<Node> rt);

protected:
    void OnCreate() override;

private:
    void Snip(Ref<Node> button);
};

/// The scissors: pressed, they snap open and shut over and over and follow the finger at a limited speed, turning to
/// face the way they go, with their shadow beneath them.
class CutButtonsCutterController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// One snap of the blades, which starts the next for as long as the scissors are held.
    void CutAnim();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Follow();

    Ref<CutButtonsPage> page;
    Ref<Node> rt, shadowRt, shadowRt01, shadowRt02, cutterRt01, cutterRt02;
    /// Shares the scissors' parent, so that its anchored position is theirs to go to.
    Ref<Node> posTempRt;
    Vec2 targetAnchorPos;
    float targetAngle = 0;
    bool isDown = false;
    /// From the finger to the scissors at the press, in the world.
    Vec2 posDelta;
};

} // namespace game
