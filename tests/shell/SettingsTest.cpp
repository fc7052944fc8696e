/*
 * Works the settings page as a player would: the sound and vibration switches, the bar that must
 * be held to reset progress, and the switch presses that turn on the debug menu. SetUp leaves the
 * page open with 12 levels passed, so the tests start from there.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/debug/IDebugSystem.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

class SettingsTest : public ShellTest {
protected:
    void SetUp() override
    {
        LaunchAt(12);
        Tap("mainpage/main/Panel/btn_settings");
        RunSeconds(0.5f);
        ASSERT_THAT(PanelNames(), ElementsAre("mainpage", "settingPage"));
    }

    // Goes through the local rectangle to reach the node's visible middle, which need not be its
    // origin.
    Vec2 ScreenPointOf(std::string_view path) const
    {
        const Ref<Node> node = Find(path);
        const Rect rect = node->LocalRect();
        return Camera::Of(node)->WorldToScreen(node->ToWorld((rect.min + rect.max) / 2.f));
    }

    /// Holds the reset bar for so long, then lets go anywhere.
    void HoldClearBar(float seconds)
    {
        Input::Send(InputEvent::Press(ScreenPointOf("settingPage/ClearData")));
        RunSeconds(seconds);
        // Lets go away from the bar, since the hold must end wherever the finger is lifted.
        Input::Send(InputEvent::Release({100, 100}));
        RunFrames(2);
    }

    float ClearFill() const { return Find("settingPage/ClearData/fill")->Get<Image>()->fillAmount; }
    bool& DebugMenu() { return GetSystem<IDebugSystem>()->EnabledDebug; }
};

TEST_F(SettingsTest, TheSoundSwitchTurnsEverySoundOffAndOnAgain)
{
    Tap("settingPage/Btn_Audio");
    EXPECT_FALSE(SaveData().AudioEnable);
    EXPECT_EQ(Audio().GetSFXVolume().Value(), 0);
    EXPECT_TRUE(Find("settingPage/Btn_Audio/StateUp/Ban")->IsActive());
    EXPECT_THAT(SavedText(), HasSubstr("AudioEnable=False"));

    Tap("settingPage/Btn_Audio");
    EXPECT_TRUE(SaveData().AudioEnable);
    EXPECT_EQ(Audio().GetBGMVolume().Value(), 100);
    EXPECT_FALSE(Find("settingPage/Btn_Audio/StateUp/Ban")->IsActive());

    Tap("settingPage/Btn_Vibrate");
    EXPECT_FALSE(SaveData().VibrateEnabled);
    EXPECT_THAT(SavedText(), HasSubstr("VibrateEnabled=False"));
}

TEST_F(SettingsTest, AShortHoldEmptiesTheBarAndAFullOneAsksBeforeItResets)
{
    // One second is too short and 2.1 seconds is enough to bring up the question; in either case
    // the bar must be empty again at the end.
    HoldClearBar(1);
    EXPECT_EQ(ClearFill(), 0);
    EXPECT_EQ(SaveData().passLevelNum, 12);

    HoldClearBar(2.1f);
    RunSeconds(0.5f);
    Tap("ConfirmWin/bg/BtnEnter");
    RunSeconds(0.5f);
    EXPECT_EQ(SaveData().passLevelNum, 0);
    EXPECT_EQ(ClearFill(), 0);
}

TEST_F(SettingsTest, AfterACancelledResetTheTenthSwitchPressTogglesTheDebugMenuOnce)
{
    for (int press = 0; press < 10; ++press)
        Tap("settingPage/Btn_Vibrate");
    EXPECT_FALSE(DebugMenu()) << "presses before a cancelled reset do not count";

    // Cancelling the reset is what starts the count, so the ten presses above are lost.
    HoldClearBar(2.1f);
    RunSeconds(0.5f);
    Tap("ConfirmWin/bg/BtnCancle");
    RunSeconds(0.5f);
    for (int press = 1; press <= 11; ++press) {
        // Alternates the switches because presses of either one count. The tenth turns the menu
        // on, and the eleventh must not turn it off again.
        Tap(press % 2 ? "settingPage/Btn_Audio" : "settingPage/Btn_Vibrate");
        EXPECT_EQ(DebugMenu(), press >= 10) << press;
    }
}

} // namespace
} // namespace game
