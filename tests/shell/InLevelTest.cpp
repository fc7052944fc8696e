/*
 * Plays blank levels through the real shell and checks what surrounds a level: pausing, winning,
 * skipping by video, and the hint light and card. Every test goes through StartLevel, which passes
 * the levels before the wanted one and then taps its tile. From there the tests tap nodes by path
 * and call Win or Failed on the current level directly, since a blank level has nothing to play.
 * Panels need game time to open and close, so the waits between steps are part of each scenario.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "shell/hint/UILevelTips.h"
#include "shell/hint/UITipsLight.h"
#include "tests/shell/ShellTest.h"
#include "toolkit/drag/Reach.h"

#include <numeric>

namespace game {
namespace {

// Must stay clear of buttons and windows: a tap here closes the pause panel or a warning, and over
// a running level it counts as a plain touch.
const Vec2 emptySpot{720, 300};

class InLevelTest : public ShellTest {
protected:
    void StartLevel(int ordinal = 1)
    {
        LaunchAt(ordinal - 1);
        Play(ordinal);
    }

    // The wait lets the win page open, because callers tap its buttons straight afterwards.
    void Win()
    {
        Levels().GetCurrentLevel()->Win();
        RunSeconds(1.6f);
    }

    void Pause()
    {
        Tap("InGamePanel/BtnBack");
        RunSeconds(0.3f);
    }

    /// From the pause panel, or else from the overlay's confirm window.
    void AskToSkip(bool fromPausePanel)
    {
        if (fromPausePanel) {
            Pause();
            return Tap("GameBackPanel/BtnSkipLevel");
        }
        // This way needs the level to have run for a while before the button is tapped, while the
        // pause panel can be asked at once.
        RunSeconds(5.4f);
        Tap("InGamePanel/BtnJumpLevel");
        RunSeconds(0.2f);
        Tap("InGamePanel/ConfirmAds/Window/BtnWatch");
    }

    // Looks by component type and gives the first match, or null if there is none, so the result
    // also serves as a yes or no. InGamePanel must be open, as the result of Find is used
    // unchecked.
    template <class T>
    Ref<Node> InOverlay() const
    {
        const auto found = Find("InGamePanel")->GetInSubtree<T>();
        return found.empty() ? nullptr : found.front()->node;
    }
};

/// The parameter says whether the pause panel asks.
class SkipTest : public InLevelTest, public testing::WithParamInterface<bool> {};
// Runs each SkipTest twice: false asks from the overlay's window, true from the pause panel.
INSTANTIATE_TEST_SUITE_P(FromOverlayAndPausePanel, SkipTest, testing::Bool());

TEST_F(InLevelTest, PauseResumeAndHome)
{
    StartLevel();
    Pause();
    EXPECT_TRUE(IsGameLevelPaused());
    Tap(emptySpot);
    EXPECT_FALSE(IsGameLevelPaused());
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "InGamePanel"));

    Pause();
    Tap("GameBackPanel/BtnHome");
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage"));
    EXPECT_FALSE(Levels().IsInGameLevel());
    EXPECT_EQ(Time::Scale(), 1);
    // Play asserts the level id, so this proves that a level can be started again after leaving a
    // paused one.
    Play(1);
}

TEST_F(InLevelTest, WinReplayNextAndNoWayPastTheLimit)
{
    // With 18 levels passed the unlock limit is 18 / 20 * 20 + 20 = 20, so level 20 is the last
    // one that may be reached.
    StartLevel(19);
    Win();
    Tap("winPage/btn_restart");
    EXPECT_EQ(Levels().GetCurrentLevelId(), 100019);
    EXPECT_FALSE(Levels().IsCurrentLevelWin());
    Win();
    Tap("winPage/btn_next");
    EXPECT_EQ(Levels().GetCurrentLevelId(), 100020);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "InGamePanel"));
    EXPECT_FALSE(Find("mainpage")->IsActive());

    Win();
    // At the limit the button still exists but lies wholly above the page's top edge, out of
    // reach.
    EXPECT_GT(Find("winPage/btn_next")->WorldRect().min.y, Find("winPage")->WorldRect().max.y);
    Tap("winPage/btn_home");
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage"));
    // Level 19 was won twice but counts once: 18 + 1 + 1 = 20.
    EXPECT_EQ(SaveData().passLevelNum, 20);
}

TEST_F(InLevelTest, OnlyThePanelsAndWindowsOverTheLevelCoverIt)
{
    StartLevel();
    EXPECT_FALSE(UI().CoversLevel());
    RunSeconds(5.4f);
    Tap("InGamePanel/BtnJumpLevel");
    EXPECT_TRUE(UI().CoversLevel());
    Tap("InGamePanel/ConfirmAds");
    RunSeconds(0.2f);
    EXPECT_FALSE(UI().CoversLevel());
    Pause();
    EXPECT_TRUE(UI().CoversLevel());
    Tap(emptySpot);
    EXPECT_FALSE(UI().CoversLevel());
    Win();
    EXPECT_TRUE(UI().CoversLevel());
}

TEST_P(SkipTest, APaidVideoWinsOnce)
{
    StartLevel();
    AskToSkip(GetParam());
    AwaitVideo();
    EXPECT_TRUE(IsGameLevelPaused());
    EXPECT_FALSE(SaveData().AudioEnable);

    // The reward is sent by hand before the video runs to its end, and must still give one win
    // page and a count of 1.
    videos.showingAgain.onReward({.valid = true});
    RunFrames(2);
    videos.WatchToTheEnd();
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "winPage"));
    EXPECT_EQ(SaveData().jumpLevelAdsNum, 1);
    EXPECT_THAT(log, HasSubstr("tiaoguan"));
    EXPECT_THAT(SavedText(), HasSubstr("AudioEnable=True"));
}

TEST_P(SkipTest, ASkippedOrBrokenVideoPaysNothing)
{
    for (const VideoEvent ending : {VideoEvent::Skipped, VideoEvent::Error}) {
        StartLevel();
        AskToSkip(GetParam());
        AwaitVideo();
        videos.Report(ending);
        // Both sides are true for Skipped, so no error may be reported; both are false for Error,
        // so there must be one.
        EXPECT_EQ(errors.Take().empty(), ending != VideoEvent::Error);
        EXPECT_FALSE(Levels().IsCurrentLevelWin());
        EXPECT_FALSE(IsGameLevelPaused());
        EXPECT_TRUE(SaveData().AudioEnable);
    }
}

TEST_P(SkipTest, ATimeOutKeepsTheLevelPausedUntilTheWarningIsDismissed)
{
    StartLevel();
    // The video never becomes ready, so the 10.5 seconds below outlast the wait for it. Sound is
    // back as soon as the request fails, but the level stays paused behind the warning.
    videos.loadsAtOnce = false;
    AskToSkip(GetParam());
    RunSeconds(10.5f);
    EXPECT_EQ(SaveData().jumpLevelAdsErrorNum, 1);
    EXPECT_THAT(log, HasSubstr("tiaoguan_NoAd"));
    EXPECT_TRUE(SaveData().AudioEnable);
    EXPECT_TRUE(IsGameLevelPaused());
    Tap(emptySpot);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsGameLevelPaused());
}

TEST_P(SkipTest, SoundComesBackAfterAWinHasDestroyedThePanel)
{
    StartLevel();
    AskToSkip(GetParam());
    AwaitVideo();
    // The level is won while the video is still showing, which closes the panel that asked for it.
    // The end of the video must then bring the sound back without adding a second win.
    Win();
    videos.WatchToTheEnd();
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "winPage"));
    EXPECT_EQ(SaveData().passLevelNum, 1);
    EXPECT_THAT(SavedText(), HasSubstr("AudioEnable=True"));
}

TEST_F(InLevelTest, EachThresholdBringsTheHintLight)
{
    // Level 1 gets its light at 3 touches, 4 seconds or 2 failures, whichever comes first.
    ReplaceText("configfile/tishitiaojian", "1,plate,3,4,2");
    const std::function<void()> lastStraws[] = {
        [this] { Tap(emptySpot); },
        [this] { RunSeconds(1.1f); },
        [] { Levels().GetCurrentLevel()->Failed(); },
    };
    for (const auto& lastStraw : lastStraws) {
        StartLevel();
        Tap(emptySpot);
        Levels().GetCurrentLevel()->Failed();
        // The loop stops just short of each threshold: 2 touches, about 3 seconds and 1 failure.
        // The 5 seconds spent paused and the tap that closes the panel must not count, or the
        // light would come too early. Each last straw then adds one touch, 1.1 seconds or one
        // failure.
        Pause(); // the second touch
        RunSeconds(5);
        Tap(emptySpot);
        RunSeconds(3);
        EXPECT_FALSE(InOverlay<UITipsLight>());
        lastStraw();
        RunFrames(1);
        EXPECT_TRUE(InOverlay<UITipsLight>());
    }
}

TEST_F(InLevelTest, NoLightWithoutAReadableHint)
{
    // Level 2 has in turn a row without a hint, a row with an unreadable number and no row at all.
    // Row 1 has zero thresholds, so using it for level 2 by mistake would show up here.
    for (const char* table : {"1,plate,0,0,0\n2,0,0,0,0", "1,plate,0,0,0\n2,plate,0,x,0", "1,plate,0,0,0"}) {
        ReplaceText("configfile/tishitiaojian", table);
        StartLevel(2);
        EXPECT_FALSE(InOverlay<UITipsLight>()) << table;
    }
}

TEST_F(InLevelTest, APaidHintPlaysDocksAndComesBack)
{
    // The touch threshold of 0 brings the light without any touch, long before 50 seconds or 10
    // failures.
    ReplaceText("configfile/tishitiaojian", "1,step_2,0,50,10");
    StartLevel();
    const std::string picture = ReadAsset("sprite", "atles/ui/common/plate")->fields.ToJson();
    ReplaceTemplate("atles/ui/page/tipsSprites/step_01", picture);
    ReplaceTemplate("atles/ui/page/tipsSprites/step_02", picture);
    RunSeconds(1);
    Tap(InOverlay<UITipsLight>()->Find("Head/Bulb"));
    AwaitVideo();
    videos.WatchToTheEnd();
    RunSeconds(1.6f);
    EXPECT_FALSE(InOverlay<UITipsLight>());
    EXPECT_EQ(SaveData().levelTipsAdsNum, 1);

    const Ref<Node> card = InOverlay<UILevelTips>();
    // Remembers the picture shown now and runs the game for up to 0.3 seconds until another takes
    // its place. Each call therefore also moves time on.
    const auto isPlaying = [&] {
        const Ref<Image> content = card->Get<Image>("Content");
        return RunUntil([&, first = content->sprite] { return content->sprite != first; }, 0.3f);
    };
    EXPECT_TRUE(isPlaying());
    EXPECT_TRUE(UI().CoversLevel());
    Pause();
    Tap(emptySpot);
    EXPECT_TRUE(isPlaying());

    Tap(card);
    RunSeconds(0.6f);
    EXPECT_FALSE(isPlaying());
    EXPECT_FLOAT_EQ(card->Scale().x, 0.7f);
    EXPECT_FALSE(UI().CoversLevel()) << "the docked card lets the level play";
    // Docked, enough of the card shows in the lower right corner to be told and tapped, and not so much that it hides
    // the level: its badge and a fifth or so of its face.
    const auto onScreen = [&](Ref<Node> part, Vec2 share) {
        const Rect rect = part->LocalRect();
        return Camera::Of(part)->WorldToScreen(part->ToWorld(rect.min + rect.Size() * share));
    };
    const Rect screen{{}, Screen::size};
    std::vector<Vec2> shown;
    // Samples the centres of a 10 by 10 grid, 0.05 to 0.95 each way, so the number of visible
    // points is the visible percentage of the card: 15 to 30.
    for (float x = 0.05f; x < 1; x += 0.1f)
        for (float y = 0.05f; y < 1; y += 0.1f)
            if (const Vec2 point = onScreen(card, {x, y}); screen.Contains(point))
                shown.push_back(point);
    EXPECT_GE(shown.size(), 15u);
    EXPECT_LE(shown.size(), 30u);
    for (const Vec2 point : shown)
        EXPECT_TRUE(point.x > Screen::width / 2 && point.y < Screen::height / 4) << point.x << ", " << point.y;
    EXPECT_TRUE(screen.Contains(onScreen(card->Find("badge"), {0.5f, 0.5f})));
    // Pieces are kept clear of the corner that the docked card takes.
    const Rect corner = Reach::HintCorner();
    // Uses a grid ten times finer than the one above, since a point near the card's edge could
    // otherwise slip out of the corner unseen.
    for (float x = 0; x <= 1; x += 0.01f)
        for (float y = 0; y <= 1; y += 0.01f)
            if (const Vec2 point = onScreen(card, {x, y}); screen.Contains(point)) {
                EXPECT_TRUE(corner.Contains(point)) << point.x << ", " << point.y;
            }
    // Taps the average of the visible points, because the card's own centre may be off the screen.
    // At least one point must have been found, or this divides by zero.
    Tap(std::accumulate(shown.begin(), shown.end(), Vec2(0)) / float(shown.size()));
    RunSeconds(0.3f);
    EXPECT_EQ(card->AnchoredPosition(), Vec2(0));
}

} // namespace
} // namespace game
