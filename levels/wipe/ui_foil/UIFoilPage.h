#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A phone with a freshly laid screen film and air bubbles trapped under it. Each bubble is nudged in short strokes
/// towards the edge of the glass; once it reaches the bezel it slides out and is gone. No bubble left wins.
class UIFoilPage : public UILevel, public PressHandler {
public:
    /// The glass: the parent of every bubble.
    Ref<Node> screen;

    void CheckWin();

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
};

/// One bubble. A stroke moves it with the finger for half a world unit at most, stretched along the stroke.
class FoilController : public Controller, public DragHandler, public ContactHandler2D {
public:
    Ref<UIFoilPage> page;
    Vec2 defaultSize;
    /// From the finger to the bubble at the start of the last stroke, in the world.
    Vec2 direction{0};
    Vec3 beginPos;
    /// It has reached the bezel and is on its way out.
    bool IsOk = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
    /// This stroke has carried the bubble as far as one stroke may.
    bool isStrokeSpent = false;
};

} // namespace game
