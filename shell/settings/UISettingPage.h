#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace game {

/// A switch that acts as it is pressed and as it is let go, rather than on a click.
class SettingButton : public Component, public PressHandler {
public:
    Signal<> OnDown;
    Signal<> OnUp;

    void OnPointerDown(const PointerEvent&) override { OnDown(); }
    void OnPointerUp(const PointerEvent&) override { OnUp(); }
};

/// Sound and vibration switches, and a bar that resets the game when held for two seconds. After a cancelled
/// reset, the tenth press on the switches turns the debug menu on or off.
class UISettingPage : public BasePanel, public PressHandler {
public:
    Ref<Image> clearDataFill;
    Ref<Group> cg;
    Ref<SettingButton> btn_audio;
    Ref<SettingButton> btn_vibrate;
    bool isCancledClear = false;
    int svClickNum = 0;
    bool isDownForClearData = false;
    float timer = 0;
    float vibTimer = 0;

    void OnAudioButtonDown();
    void OnAudioButtonUp();
    void OnVibrateButtonDown();
    void OnVibrateButtonUp();
    void OnPointerDown(const PointerEvent& eventData) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void PressSwitch(Ref<SettingButton> button, bool isOn);
    void ResetHold();
    void OnConfirmClear();
    void OnCancelClear();
};

} // namespace game
