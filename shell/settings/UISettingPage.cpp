/*
 * Runs the settings panel: two switches that flip the saved sound and vibration flags, and a bar
 * that wipes the save when held. A switch gives its noise, buzz and pressed look on the way down,
 * but its flag changes on the way up. The hold starts in OnPointerDown, is advanced frame by frame
 * in OnUpdate, and ends in a confirm dialog. Both answers of that dialog go through ResetHold,
 * which gives the panel its input back.
 */
#include "shell/settings/UISettingPage.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picking.h"
#include "framework/debug/IDebugSystem.h"
#include "framework/debug/IMainPage.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/save/IArchiveSystem.h"

namespace game {
namespace {

constexpr int debugSwitchPresses = 10;
constexpr float holdTickSeconds = 0.15f;

// The up and the down look carry a "Ban" mark of their own, and a call updates just the one it
// shows. Callers therefore have to pass the ban state again each time the look changes.
void SetState(Ref<SettingButton> button, bool isDown, bool isBanned)
{
    const Ref<Node> up = button->node->Find("StateUp"), down = button->node->Find("StateDown");
    up->SetActive(!isDown);
    down->SetActive(isDown);
    (isDown ? down : up)->Find("Ban")->SetActive(isBanned);
}

void SetAllVolumes(int volume)
{
    IController::Audio().GetAMBVolume().SetValue(volume);
    IController::Audio().GetSFXVolume().SetValue(volume);
    IController::Audio().GetBGMVolume().SetValue(volume);
}

} // namespace

REGISTER_COMPONENT(SettingButton);
REGISTER_COMPONENT(UISettingPage);

void UISettingPage::OnCreate()
{
    clearDataFill = node->Get<Image>("ClearData/fill");
    cg = node->Get<Group>();
    btn_audio = node->Get<SettingButton>("Btn_Audio");
    btn_vibrate = node->Get<SettingButton>("Btn_Vibrate");
    node->Get<Button>("btnback")->onClick.Add(this, [] {
        UI().CloseCurrentPanel(true);
        Audio().PlayEFF("fanhuijian");
    });
}

void UISettingPage::OnStart()
{
    UI().SetUITopAdapt(node);
    btn_audio->OnDown.Add(this, [this] { OnAudioButtonDown(); });
    btn_audio->OnUp.Add(this, [this] { OnAudioButtonUp(); });
    btn_vibrate->OnDown.Add(this, [this] { OnVibrateButtonDown(); });
    btn_vibrate->OnUp.Add(this, [this] { OnVibrateButtonUp(); });
}

void UISettingPage::OnEnable()
{
    isCancledClear = false;
    svClickNum = 0;
    Audio().FadeBGM(1);
    SetState(btn_audio, false, !SaveData().AudioEnable);
    SetState(btn_vibrate, false, !SaveData().VibrateEnabled);
}

void UISettingPage::PressSwitch(Ref<SettingButton> button, bool isOn)
{
    // Both switches share one count, and the short circuit keeps presses before a cancelled reset
    // out of it. The test is for equality, so an eleventh press does nothing more; OnEnable has to
    // zero the count before the menu can be toggled again.
    if (isCancledClear && ++svClickNum == debugSwitchPresses) {
        IDebugSystem& debug = *GetSystem<IDebugSystem>();
        debug.EnabledDebug = !debug.EnabledDebug;
    }
    Audio().PlayEFF("anjian1");
    Vibrate(23, 0, 0.6f, 0.6f);
    // The flag has not been flipped yet, so the pressed look still shows the old setting.
    SetState(button, true, !isOn);
}

void UISettingPage::OnAudioButtonDown()
{
    PressSwitch(btn_audio, SaveData().AudioEnable);
}

void UISettingPage::OnVibrateButtonDown()
{
    PressSwitch(btn_vibrate, SaveData().VibrateEnabled);
}

void UISettingPage::OnAudioButtonUp()
{
    SaveDataClass& save = SaveData();
    // Drawn before the flip, so the old value doubles as the new ban mark: a flag that was true is
    // about to become false, and the mark must show.
    SetState(btn_audio, false, save.AudioEnable);
    save.AudioEnable = !save.AudioEnable;
    const int volume = save.AudioEnable ? 100 : 0;
    SetAllVolumes(volume);
    save.sfxVolume = volume;
    save.bgmVolume = volume;
    Audio().SetAudioEnable(save.AudioEnable, true);
    if (save.AudioEnable)
        Audio().PlayBGMQueue();
}

void UISettingPage::OnVibrateButtonUp()
{
    SaveDataClass& save = SaveData();
    SetState(btn_vibrate, false, save.VibrateEnabled);
    save.VibrateEnabled = !save.VibrateEnabled;
    Archive().SaveFile();
}

void UISettingPage::OnPointerDown(const PointerEvent& eventData)
{
    // The bar is looked up by node name among the graphics under the pointer, as the page itself
    // receives the press.
    for (const Ref<Graphic>& hit : GraphicsAt(eventData.position)) {
        if (hit->node->name != "ClearData")
            continue;
        isDownForClearData = true;
        timer = 0;
        Audio().CheckEff("RiseStar_01");
    }
}

void UISettingPage::OnUpdate()
{
    // The release is polled, not tied to the bar, so letting go anywhere ends the hold, while
    // sliding off the bar does not.
    if (Input::WasReleased()) {
        isDownForClearData = false;
        clearDataFill->fillAmount = 0;
    }
    if (!isDownForClearData) {
        vibTimer = 0;
        return;
    }
    // Half speed: 1 second of Delta brings the timer to 0.5 and the bar to half full, and 2
    // seconds fill it.
    timer += Time::Delta() * 0.5f;
    clearDataFill->fillAmount = std::min(timer, 1.f);
    vibTimer += Time::stepSeconds;
    if (vibTimer > holdTickSeconds) {
        Vibrate(23, 0, 0.6f, 0.6f);
        Audio().PlayEFF("jindutiaoda");
        vibTimer = 0;
    }
    if (timer >= 1) {
        // Dropping the flag first keeps the next frame from opening a second dialog. The group
        // then ignores input until ResetHold.
        isDownForClearData = false;
        cg->interactable = false;
        cg->blocksRays = false;
        UI().ShowConfirmPanel("ConfirmWin", "是否重置游戏?", {this, [this] { OnConfirmClear(); }},
                              {this, [this] { OnCancelClear(); }});
    }
}

void UISettingPage::ResetHold()
{
    clearDataFill->fillAmount = 0;
    cg->interactable = true;
    cg->blocksRays = true;
}

void UISettingPage::OnConfirmClear()
{
    // The wipe must come before OnEnable, which redraws the switches from the save data and also
    // disarms the debug count.
    Archive().ClearAllSave();
    ResetHold();
    OnEnable();
    Audio().PlayBGMQueue();
    node->Get<LocalizationComponent>("title/Text")->SetLocalization("设置");
    node->Get<LocalizationComponent>("ClearData/Text")->SetLocalization("长按清除所有记录");
    // The main page may be missing or lack an IMainPage, and then there is nothing to refresh.
    if (const Ref<Node> mainPage = UI().MainCanvas()->Find("mainpage"))
        if (const auto page = mainPage->Get<IMainPage>())
            page->RefreshPage();
}

void UISettingPage::OnCancelClear()
{
    // Starts the counting in PressSwitch. A second cancel does not restart the count; it goes on
    // from where it was.
    isCancledClear = true;
    ResetHold();
}

} // namespace game
