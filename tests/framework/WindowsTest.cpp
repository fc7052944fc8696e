/*
 * Exercises the panel stack, the confirm window, the loading mask and opening links, on services
 * launched by the fixture's constructor. Panels are looked up by name in the scene, and callbacks
 * are counted in local variables of the test. Several tests run with time or the level standing
 * still, since windows must go on working then.
 */
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "framework/ads/IADSystem.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class Windows : public FrameworkTest {
protected:
    Windows() { LaunchServices(); }

    // The counter is held by reference, so it must live as long as the window can still call back.
    Callback<> Counting(int& count)
    {
        return {&owner, [&count] { ++count; }};
    }
};

TEST_F(Windows, TheStackHidesResumesAndCaches)
{
    UI().ShowPanel("mainpage");
    UI().ShowPanel("mainpage");
    UI().ShowPanel("winPage");
    UI().ShowPanel("nowhere");
    // Showing the same panel twice gives one entry, and an unknown name gives none.
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "winPage"));
    const Ref<Node> below = Find("mainpage"), cached = Find("winPage");
    EXPECT_FALSE(below->IsActive() || Group::IsInteractable(below));

    UI().CloseCurrentPanel(true);
    RunFrames(1);
    EXPECT_TRUE(below->IsActive() && Group::IsInteractable(below));
    EXPECT_FALSE(cached->IsActive());

    UI().OnlyShowPanel("winPage");
    // The same node comes back, so the closed panel was kept and not built anew. Unlike ShowPanel,
    // this call leaves the panel below active.
    EXPECT_EQ(UI().GetTopUI(), cached);
    EXPECT_TRUE(below->IsActive() && cached->IsActive());
}

TEST_F(Windows, TheConfirmWindowAnswersOnceAndOnlyWhenFullyShown)
{
    ReplaceText("configfile/NewLocalization", R"({"简体中文": {"key": "问题"}})");
    // The constructor has already launched once with the old texts; only a new launch reads the
    // replaced table.
    LaunchServices();
    int yes = 0, no = 0;
    Time::SetScale(0);
    UI().ShowConfirmPanel("ConfirmWin", "key", Counting(yes), Counting(no));
    EXPECT_EQ(Find("ConfirmWin/bg/Content")->Get<Text>()->text, "问题");
    RunSeconds(0.1f);
    // At 0.1 seconds the window is still opening and must ignore the tap. At 0.4 it answers the
    // first tap on enter, and the second finds it already answered.
    Tap("ConfirmWin/bg/BtnCancle");
    RunSeconds(0.3f);
    Tap("ConfirmWin/bg/BtnEnter");
    Tap("ConfirmWin/bg/BtnEnter");
    RunSeconds(0.3f);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(Find("ConfirmWin"));
}

TEST_F(Windows, TheMaskTimesOutOverAPausedLevelAndItsWarningResumesIt)
{
    EnterLevel(1);
    Levels().PauseLevel();
    int ends = 0, ticks = 0;
    UI().ShowLoadingPanel(10, timeoutWarningKey, Counting(ends), Counting(ticks));
    RunSeconds(9.95f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(ends, 1);
    // About one tick every 0.03 seconds over the ten seconds, although the level is paused.
    EXPECT_EQ(ticks, 334);
    EXPECT_FALSE(Find("LoadMask"));

    // The warning closes on a tap anywhere, not just on a button, and the level resumes with it.
    Tap(Vec2(100, 100));
    EXPECT_FALSE(Find("WarningWin") || IsGameLevelPaused());
}

TEST_F(Windows, AMaskOpenedDuringAVideoClosesAtOnce)
{
    // Set by hand in place of a real video, as the mask looks at this flag.
    Ads().IsAdShowing = true;
    UI().ShowLoadingPanel(10, timeoutWarningKey);
    RunFrames(1);
    EXPECT_FALSE(Find("LoadMask"));
}

TEST_F(Windows, ALinkOpensInItsAppWhenThatIsInstalled)
{
    platform.installedApps = {"app"};
    Plugins().URLJump("https://example.org/a", "app", "app://a");
    Plugins().URLJump("https://example.org/b", "other", "other://b");
    Plugins().URLJump("", "", "");
    RunFrames(1);
    EXPECT_THAT(platform.openedAddresses, ElementsAre("app://a", "https://example.org/b"));
    EXPECT_FALSE(Find("LoadMask"));
    EXPECT_THAT(log, HasSubstr("链接未设置")) << "an empty link says why nothing opens";
}

} // namespace

} // namespace VaskFramework
