#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A label on a jar, its top right corner folded over. Pulled down and to the left, the fold follows the finger,
/// and pulled far enough the label tears off, which wins the level. The page keeps the peeling sound going while
/// the finger moves left.
class UILabelPage : public UILevel {
public:
    /// The label is being pulled.
    bool isDrag = false;
    /// Where the pointer was in the last frame.
    Vec2 lastPos;
    /// Seconds since the press, or since the peeling sound last stopped.
    float timer = 0;

protected:
    void OnUpdate() override;
};

/// The label: its fold is the perpendicular bisector of a point near its top right corner and a pull point that
/// runs three times as far as the finger, down and to the left of it.
class LabelPageLabelController : public Controller, public ColliderPointerHandler {
public:
    /// Torn off.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine TearOff();

    Ref<Node> rt;
    Ref<Image> image;
    Ref<UILabelPage> page;
    Vec2 startLocalPoint;
    /// The pull, in the label's units: this press's and the earlier ones'.
    Vec2 temp, lastTemp;
    bool isDown = false;
};

} // namespace game
