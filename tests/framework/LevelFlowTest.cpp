/*
 * Walks through entering, pausing, winning, replaying and leaving levels, and checks what is
 * saved, shown and restored. The tests act through the level system and the page's own Win, then
 * read the save data, the panel list, the time scale and the camera. Several of them repeat a call
 * or make it too late, because a pass must be counted once and for the level being played.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Group.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class LevelFlow : public FrameworkTest {
protected:
    LevelFlow() { LaunchServices(); }
};

TEST_F(LevelFlow, APassIsCountedOnceAndTimedWithoutPauses)
{
    const Ref<Level> page = EnterLevel(20);
    RunSeconds(1);
    Levels().PauseLevel();
    EXPECT_FALSE(Group::IsInteractable(page->node));
    // These five seconds fall into the pause and must not count, so the pass takes 1 + 1 = 2
    // seconds.
    RunSeconds(5);
    Levels().ResumeLevel();
    RunSeconds(1);
    page->Win();
    // A second win on the same page changes nothing: there is one win panel and one pass.
    page->Win();
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "winPage"));
    EXPECT_FALSE(Find("mainpage")->IsActive());
    EXPECT_THAT(log, HasSubstr("埋点事件: game_complete020"));
    // The number counts passed levels. It is 1 although the level won is the twentieth.
    EXPECT_THAT(ReadPlayerFile("TovelgameData"), HasSubstr("passLevelNum=1\n"));
    EXPECT_TRUE(Levels().CurrentLevelIsTheLastLevel());

    // Time spent on the win page belongs to no attempt. The replay takes 4 seconds, so the average
    // is (2 + 4) / 2 = 3, while the first time stays 2 and the level is not counted again.
    RunSeconds(3);
    Levels().ReplayCurrentLevel();
    RunSeconds(4);
    Levels().SetCurrentLevel2Win();
    const check& record = *Levels().GetCurrentLevelCheck();
    EXPECT_NEAR(record.FirstPassTime, 2, 0.02);
    EXPECT_NEAR(record.AvaragePassTime(), 3, 0.02);
    EXPECT_EQ(SaveData().passLevelNum, 1);
}

TEST_F(LevelFlow, WinningUnderThePausePanelResumesAndClosesBothPanels)
{
    const Ref<Level> page = EnterLevel(1);
    Levels().PauseLevel();
    UI().ShowPanel("GameBackPanel");
    page->Win();
    RunFrames(1);
    // The pause had stopped time, and the win must start it again, since the panel that would have
    // resumed it is closed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "winPage"));
    EXPECT_FALSE(Find("InGamePanel") || Find("GameBackPanel"));

    Levels().EnterNextLevel();
    EXPECT_EQ(Levels().GetCurrentLevelId(), 100002);
}

TEST_F(LevelFlow, ALateWinFromAPageAlreadyLeftPassesNothing)
{
    // Its code can still be running in the frame in which it is left.
    Level& old = *EnterLevel(1);
    Levels().EnterNextLevel();
    // The call goes to the page that was left, so it must not pass the level entered since, nor
    // open the win panel.
    old.Win();
    EXPECT_EQ(SaveData().passLevelNum, 0);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "InGamePanel"));
}

TEST_F(LevelFlow, APartOfThePageMayWin)
{
    // The win comes from a component further down and counts for the level whose page contains it.
    EnterLevel(1)->node->AddChild("part")->Add<UILevel>()->Win();
    EXPECT_EQ(SaveData().passLevelNum, 1);
}

TEST_F(LevelFlow, LeavingPutsTimeAndCameraBackAndTellsListeners)
{
    int exits = 0;
    RegisterEvent<ExitLevelEvent>(&owner, [&](ExitLevelEventParam) { ++exits; });
    const Ref<Level> page = EnterLevel(2);
    // Changed so that leaving has something to put back. The size afterwards is 15.6 again.
    Camera::Main()->SetSize(8);
    Levels().PauseLevel();
    Levels().ExitLevel();
    // Leaving destroys the page, and the reference to it turns empty by itself.
    EXPECT_FALSE(page);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Camera::Main()->Size(), 15.6f);
    EXPECT_EQ(Levels().GetCurrentLevelId(), -1);

    // After this the second exit is not heard, and it is made with no level open.
    UnRegisterEvent<ExitLevelEvent>(&owner);
    Levels().ExitLevel();
    EXPECT_EQ(exits, 1);
}

TEST_F(LevelFlow, ThereIsNoLevelAfterTheLast)
{
    const Ref<Level> page = EnterLevel(levelCount);
    Levels().EnterNextLevel();
    // The page still exists, so the call neither left the last level nor wrapped round to the
    // first.
    EXPECT_TRUE(page && Levels().CurrentLevelIsTheLastLevel());
}

TEST_F(LevelFlow, VibrationIsMutedWhereItWouldBeOutOfPlace)
{
    // The durations double as labels, so the recorded list shows which calls got through.
    const auto vibrate = [](int milliseconds) { Vibrate(milliseconds, 0, 1, 1); };
    vibrate(1);
    // A vibration of no length is dropped before it reaches the platform.
    vibrate(0);
    platform.SetInBackground(true);
    vibrate(2);
    platform.SetInBackground(false);
    const Ref<Level> page = EnterLevel(1);
    vibrate(3);
    Levels().PauseLevel();
    vibrate(4);
    page->Win();
    vibrate(5);
    // The level is left first, so that the setting is the one reason for the sixth call to stay
    // silent.
    Levels().ExitLevel();
    SaveData().VibrateEnabled = false;
    vibrate(6);
    EXPECT_THAT(platform.vibrations, ElementsAre(1, 3));
}

} // namespace

} // namespace VaskFramework
