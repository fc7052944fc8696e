/*
 * Plays hint videos through a scripted provider, or through the built-in one when there is none,
 * and records what the game hears as words in one string. A request follows the shell's path:
 * callbacks are set, the level is paused, the video is loaded, and the loading mask keeps trying
 * to show it. The tests then check that a reward comes only from a valid report and that the
 * request always ends or times out.
 */
#include "framework/ads/IADSystem.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class Video : public FrameworkTest {
protected:
    /// Asks for a hint video as the shell does, over a paused level.
    void Request()
    {
        LaunchServices();
        heard.clear();
        Ads().onLevelTips = {&owner, [this](bool) { heard += "reward "; }};
        Ads().onLevelTipsSkip = {&owner, [this] { heard += "end "; }};
        // Belongs to the other kind of video, so that an end sent to the wrong request becomes
        // visible in the string.
        Ads().onJumpLevelSkip = {&owner, [this] { heard += "wrong kind "; }};
        EnterLevel(1);
        Levels().PauseLevel();
        Ads().LoadLevelTipsRewarded();
        // The show call is the mask's repeated callback, so a video that is not loaded yet is
        // simply tried again until the ten seconds are over.
        UI().ShowLoadingPanel(10, timeoutWarningKey, {}, {&owner, [] { Ads().ShowLevelTipsRewarded(); }});
        RunSeconds(0.1f);
    }

    // The path is appended as it stands and must begin with a slash.
    Ref<Node> BuiltIn(const std::string& path = "") { return game->GetScene().Root()->Find("BuiltInVideo" + path); }

    std::string heard;
};

TEST_F(Video, OneShowsAtATimeAndPaysOnlyOnAValidReward)
{
    // Set before the request, because the launch inside it takes the options.
    options.settings.tipsCODEID = "hint slot";
    Request();
    EXPECT_EQ(videos.requests.back().slotId, "hint slot");
    // A second request while a video is up must neither show another one nor put up a mask.
    Ads().LoadRewardAd();
    Ads().ShowRewardAd();
    EXPECT_EQ(videos.shown, 1);
    EXPECT_FALSE(Find("LoadMask"));

    videos.showing.onReward({.valid = false});
    EXPECT_EQ(heard, "");
    videos.showingAgain.onReward({.valid = true});
    videos.WatchToTheEnd();
    // The first "reward" comes from the report on showingAgain, the second and the "end" from
    // watching to the end; the invalid report added nothing.
    EXPECT_EQ(heard, "reward reward end ");
    EXPECT_EQ(videos.disposed, 1);
    EXPECT_FALSE(Ads().IsAdShowing);
}

TEST_F(Video, AnErrorWithoutACloseStillEndsTheRequest)
{
    Request();
    videos.Report(VideoEvent::Error);
    EXPECT_EQ(heard, "end ");
    EXPECT_FALSE(Ads().IsAdShowing);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("rewardVideoAd error on main thread: True")));
}

TEST_F(Video, AFailedLoadIsLeftToTheTimeOut)
{
    videos.loadsAtOnce = false;
    Request();
    videos.loading.onError(1, "no fill");
    RunSeconds(10);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(Find("WarningWin"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("OnRewardError:no fill")));
}

TEST_F(Video, TheBuiltInOnePaysAfterFiveSecondsUnlessSkipped)
{
    options.videoProvider = nullptr;
    Request();
    // With the 0.1 seconds in the request, 4.9 have passed here and 5.1 after the next wait, one
    // on each side of the five seconds.
    RunSeconds(4.8f);
    EXPECT_EQ(heard, "");
    RunSeconds(0.2f);
    Tap(BuiltIn("/BtnClose"));
    EXPECT_EQ(heard, "reward end ");
    EXPECT_FALSE(BuiltIn());

    Request();
    Tap(BuiltIn("/BtnSkip"));
    // Waits past the five seconds, so that a reward still running after the skip would be heard.
    RunSeconds(6);
    EXPECT_EQ(heard, "end end ");
    EXPECT_FALSE(BuiltIn());
}

} // namespace

} // namespace VaskFramework
