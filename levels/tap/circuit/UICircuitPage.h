#pragma once

#include "toolkit/drag/DragComponent.h"

namespace game {

class UIButton;

/// A lamp on a plywood board: the battery goes into its holder, the knife switch is closed, and a finger is held on
/// each of the two copper pads, so that the circuit closes through the hands. Then the lamp lights.
class UICircuitPage : public UILevel, public DragHandler {
public:
    /// The battery is in its holder; never cleared.
    void SetBattery();

private:
    void OnCreate() override;
    void OnExit() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A finger comes onto a pad or leaves it; the buzz runs while either pad is held.
    void SetPad(bool& pad, bool other, bool held);
    /// The lever's own angle, in -180 to 180.
    float LeverAngle() const;
    void CheckWin();

    Ref<Node> lamp1;
    Ref<Node> lamp2;
    /// The lever, which turns about its hinge.
    Ref<Node> target;
    Ref<UIButton> Left;
    Ref<UIButton> Right;
    bool isBattery = false;
    bool isSwitch = false;
    bool isleft = false;
    bool isright = false;
    /// The drag began on the lever's knob.
    bool allowDrag = false;
};

/// The battery: picked up it straightens; dropped on the holder it is pushed home there and stays, and anywhere else
/// it turns back to how it lay.
class BatteryController : public DragComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<UICircuitPage> page;
    /// Its angle as it lay at first.
    Vec3 defaultQua;
    Ref<UIDepth> uidepth;
    /// In its holder, where no finger takes it out again.
    bool isSeated = false;
};

} // namespace game
