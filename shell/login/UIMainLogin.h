#pragma once

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace game {

/// The title page, over the main page until its handle is slid to the end. Its sign hangs on a string from a screw
/// that turns while it is held.
class UIMainLogin : public BasePanel, public PressHandler {
public:
    Ref<Node> screwNode;
    Ref<Line> lr;
    Ref<Node> point1;
    Ref<Node> point2;
    bool isDown = false;

    void OnExit() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

/// The title page's slider handle: slid past nine tenths of the track, it closes the title page; let go short of
/// that, it slides back.
class UILoginPageSliderHandle : public Controller, public ColliderPointerHandler {
public:
    Ref<Slider> slider;
    Tween sliderMoveTweener;
    Ref<Image> fill;
    float lastFillAmount = 0;
    bool isCurrentClosed = false;
    bool isDown = false;

    void OnColliderPress(const PointerEvent&) override;
    void OnColliderRelease(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Close();
};

} // namespace game
