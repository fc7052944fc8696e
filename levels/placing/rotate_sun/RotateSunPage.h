#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class RotateSunSliderHandleController;

/// A wooden picture board on a nursery table: the sun's face, its halo and its rays lie scattered, and three sliders
/// under the board bring them home. The face slides up and down, the halo's halves slide apart, the rays and the smile
/// turn; each slider's knob clacks into place at its right spot.
class RotateSunPage : public UILevel {
public:
    Ref<RotateSunSliderHandleController> controller01, controller02, controller03;

    /// Wins once every knob is locked.
    void CheckWin();

protected:
    void OnCreate() override;
};

/// The knob of a slider, a child of its track. Its place along the track, 0 at the left end and 1 at the right, drives
/// its pieces of the picture.
class RotateSunSliderHandleController : public Controller, public PressHandler, public DragHandler {
public:
    /// The knob has snapped onto its right place.
    bool isOk = false;
    /// Which pieces it drives: 1 the face, 2 the halo's halves, 3 the rays and the smile.
    int sliderIndex = 0;
    float targetRatio = 0;
    float ratio = 0;
    Ref<RotateSunPage> page;

    /// Keeps r within the track, ticks on the marks, and puts this slider's pieces where r says.
    void SetRatio(float r);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// While the knob snaps, its pieces follow it frame by frame.
    Routine UpdateCoroutine();

    float sliderLimit = 0;
    Ref<Node> piece01, piece02, piece03, piece04, piece05;
    Vec2 piece01OriginPos, piece01TargetPos;
    Vec2 piece02OriginPos, piece02TargetPos;
    Vec2 piece03OriginPos, piece03TargetPos;
    Vec2 posDelta;
};

} // namespace game
