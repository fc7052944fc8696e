/*
 * Checks the main page: which tiles, dots and locks a given progress shows, how it pages, and what
 * it keeps loaded. Most tests write a save through LaunchAt, move with SwipeTo or Drag, and then
 * read the node tree or the save. Tiles come in screens of 20, and one more screen follows the
 * last tiles once every level is passed. A lock stands between screens when progress has reached
 * the unlock limit.
 */
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/debug/IDebugSystem.h"
#include "shell/main/UIMainPage.h"
#include "shell/main/UIScrollRect.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

class MainPageTest : public ShellTest {
protected:
    int DotCount() const { return Find("mainpage/main/Points")->Get<UIPointScrollbar>()->PointCount(); }
    std::string IconOf(int ordinal) const { return Tile(ordinal)->Get<Image>()->sprite->name; }
    // The view's middle is at world x 0, so a page at rest has its screen's centre there.
    bool IsCentred(int screen) const { return std::abs(ScreenNode(screen)->WorldRect().Centre().x) < 0.01f; }
    // The second screen's child 0 holds the tiles, as Tile relies on, and its child 1 holds the
    // lock.
    Ref<Node> Lock(std::string_view part) const { return ScreenNode(1)->Child(1)->Find(part); }

    int ShownTiles() const
    {
        int shown = 0;
        // Rounds the level count up to whole screens, so 45 levels check 60 slots. This also
        // catches a tile shown for a level that does not exist.
        for (int ordinal = 1; ordinal <= (Levels().levelDatas().Count() + 19) / 20 * 20; ++ordinal)
            shown += Tile(ordinal)->IsActiveInTree();
        return shown;
    }

    void WinAndGoHome()
    {
        Levels().GetCurrentLevel()->Win();
        RunSeconds(1.6f);
        Tap("winPage/btn_home");
        RunSeconds(1);
    }

    void PressLockButton() { Tap(Lock("pagelock/lock/ShowAds")); }
};

TEST_F(MainPageTest, ShowsWhatTheProgressHasReachedForAnyLevelCount)
{
    // Shown tiles are the passed levels plus the next one, capped by the level count: 19 of 45
    // gives 20, and 30 passed of 7 gives 7. With 20 of 45 passed the limit is 40, so tile 21 and a
    // second dot appear. With 45 of 45 there are three tile screens and the last one, which makes
    // 4 dots.
    const struct {
        int levels, passed, tiles, dots;
        bool reachesLastScreen;
    } cases[] = {
        {0, 0, 0, 1, true},     {45, 0, 1, 1, false},   {45, 19, 20, 1, false},
        {45, 20, 21, 2, false}, {45, 44, 45, 3, false}, {45, 45, 45, 4, true},
        {40, 40, 40, 3, true},  {7, 30, 7, 2, true},    {311, 311, 311, 17, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", c.passed, c.levels));
        SetLevelCount(c.levels);
        LaunchAt(c.passed);
        EXPECT_EQ(CurrentScreen(), 0);
        EXPECT_EQ(ShownTiles(), c.tiles);
        EXPECT_EQ(DotCount(), c.dots);
        SwipeTo(c.dots - 1);
        EXPECT_TRUE(IsCentred(c.dots - 1));
        EXPECT_EQ(static_cast<bool>(ScreenNode(c.dots - 1)->Find("TiktokButton")), c.reachesLastScreen);
    }
}

TEST_F(MainPageTest, PagesBySwipeFlickAndDots)
{
    LaunchAt(44);
    // Each swipe starts on the screen where the one before ended. A slow swipe of 480 stays and
    // one of 490 pages, while a quick flick of 100 is enough. The first and fifth swipes push
    // beyond the first and last screens and must change nothing.
    const struct {
        float dx, seconds;
        int screen;
    } swipes[] = {{600, 0.3f, 0},  {-480, 1, 0}, {-490, 1, 1},   {-100, 0.05f, 2},
                  {-600, 0.3f, 2}, {600, 1, 1},  {100, 0.05f, 0}};
    for (const auto& swipe : swipes) {
        Drag({720, 2300}, {swipe.dx, 0}, swipe.seconds);
        EXPECT_EQ(CurrentScreen(), swipe.screen) << swipe.dx << " in " << swipe.seconds;
        EXPECT_TRUE(IsCentred(swipe.screen));
    }
    EXPECT_FALSE(Levels().IsInGameLevel()) << "a swipe that starts on a tile is no tap";

    // Dragging along the dots picks a screen directly, here from screen 0 to 2, although the same
    // movement over the tiles would page backwards.
    Drag({660, 450}, {130, 0}, 0.5f);
    EXPECT_EQ(CurrentScreen(), 2);
}

TEST_F(MainPageTest, ASwipeCutShortByAnotherPageLeavesNoHalfScreen)
{
    LaunchAt(25);
    Input::Send(InputEvent::Press({900, 700}, 1));
    Input::Send(InputEvent::Move({600, 700}, 1));
    RunFrames(3);
    // Makes sure the page really hangs between screens; otherwise the check at the end would prove
    // nothing.
    ASSERT_FALSE(IsCentred(0));
    Play(3);
    // The finger that began the swipe is lifted only once the level is open, so the main page has
    // to settle without a normal end to the drag.
    Input::Send(InputEvent::Release({600, 700}, 1));
    Tap("InGamePanel/BtnBack");
    RunSeconds(0.3f);
    Tap("GameBackPanel/BtnHome");
    EXPECT_TRUE(IsCentred(0));
}

TEST_F(MainPageTest, APassRevealsItsIconAndTheNextTile)
{
    LaunchAt(0);
    EXPECT_EQ(IconOf(1), "icon_random02");
    Play(1);
    WinAndGoHome();
    EXPECT_EQ(IconOf(1), levelIcon);
    EXPECT_EQ(IconOf(2), "icon_random03");
    EXPECT_EQ(ShownTiles(), 2);
    Play(2);
}

TEST_F(MainPageTest, ANewlyReachedScreenHasNoStaleTilesAfterAReset)
{
    LaunchAt(44);
    // Three screens of tiles were in use before the save is cleared, so their nodes may be used
    // again with old state.
    Archive().ClearAllSave();
    Find("mainpage")->Get<UIMainPage>()->RefreshPage();
    EXPECT_EQ(ShownTiles(), 1);
    EXPECT_EQ(DotCount(), 1);

    // Raises the limit so that no lock stands in front of the second screen when level 20 is
    // passed.
    SaveData().unlockLevelUpperLimit = 40;
    RunSeconds(1);
    Play(1);
    for (int ordinal = 1; ordinal < 20; ++ordinal) {
        Levels().GetCurrentLevel()->Win();
        RunSeconds(1.6f);
        Tap("winPage/btn_next");
    }
    WinAndGoHome();
    EXPECT_EQ(SaveData().passLevelNum, 20);
    // The 20 passed levels and the next one; the other 19 tiles of the second screen must stay
    // hidden although they were shown before the reset.
    EXPECT_EQ(ShownTiles(), 21);
}

TEST_F(MainPageTest, FourVideosOpenALockAcrossARestart)
{
    LaunchAt(19);
    Play(20);
    WinAndGoHome();
    SwipeTo(1);
    EXPECT_EQ(ShownTiles(), 20);

    Tap(Lock("pagelock/Eye01"));
    EXPECT_TRUE(Lock("pagelock/Eye01/Close")->IsActive());
    RunSeconds(0.5f);

    PressLockButton();
    AwaitVideo();
    // A skipped video pays nothing, so the loop below still begins with 4 owed.
    videos.Report(VideoEvent::Skipped);
    videos.Report(VideoEvent::Closed);

    for (int owed = 4; owed > 0; --owed) {
        // Restarts halfway, with two videos paid, to prove that the count is read back from the
        // save.
        if (owed == 2) {
            Relaunch();
            SwipeTo(1);
        }
        EXPECT_EQ(Lock("notice")->Get<Text>()->text, fmt::format("观看{}个广告，解锁此页", owed));
        EXPECT_FLOAT_EQ(Lock("pagelock/lock/progress/Fill")->Get<Image>()->fillAmount, (4 - owed) * 0.25f);
        PressLockButton();
        AwaitVideo();
        // The reward is reported by hand as well as by watching to the end, yet each video may
        // lower the number owed by only one.
        videos.showingAgain.onReward({.valid = true});
        videos.WatchToTheEnd();
        RunSeconds(0.6f);
    }
    EXPECT_THAT(SavedText(), HasSubstr("pageLockAdsNum=4"));
    EXPECT_TRUE(Lock("pagelock/lock/ShowAds/Ok")->IsActive());

    PressLockButton();
    // A second press during the unlocking must not raise the limit again: it goes from 20 to 40,
    // not to 60.
    PressLockButton();
    EXPECT_THAT(SavedText(), HasSubstr("unlockLevelUpperLimit=40"));
    RunSeconds(1.6f);
    EXPECT_EQ(ShownTiles(), 21);
    EXPECT_TRUE(SaveData().AudioEnable);
    Play(21);
}

TEST_F(MainPageTest, ALockCanBeAskedAgainAfterATimeOut)
{
    // With 20 passed LaunchAt would write a limit of 40; the extra line puts it back to 20 so that
    // the lock is there.
    LaunchAt(20, "unlockLevelUpperLimit=20\n");
    SwipeTo(1);
    videos.loadsAtOnce = false;
    PressLockButton();
    RunSeconds(10.5f);
    EXPECT_EQ(SaveData().pageLockAdsErrorNum, 1);
    EXPECT_TRUE(SaveData().AudioEnable);
    Tap(Vec2(720, 300));
    RunSeconds(0.5f);

    videos.loadsAtOnce = true;
    PressLockButton();
    // AwaitVideo asserts that a video starts, which shows that the failed request no longer blocks
    // the button.
    AwaitVideo();
}

TEST_F(MainPageTest, KeysClatterOnlyOnTheLastScreen)
{
    // Watches the clips of all sound sources in the scene for up to a second, since the sound need
    // not be playing at the moment of the call.
    const auto hearsKeys = [this] {
        return RunUntil(
            [] {
                for (const Ref<SoundSource>& source : Scene::Current().Root()->GetInSubtree<SoundSource>())
                    if (source->CurrentClip() && source->CurrentClip()->Name().starts_with("jianpan"))
                        return true;
                return false;
            },
            1);
    };
    LaunchAt(45);
    SwipeTo(2);
    EXPECT_FALSE(hearsKeys());
    SwipeTo(3);
    EXPECT_TRUE(hearsKeys());
}

TEST_F(MainPageTest, HoldsOnlyNearbyIconsAndRestsWhenNothingInViewMoves)
{
    SetLevelCount(311);
    // The first save has every level passed; the second stops at 300, with a lock after the screen
    // of tiles 281 to 300.
    for (const char* saveLines : {"passLevelNum=311\n", "unlockLevelUpperLimit=300\n"}) {
        LaunchAt(300, saveLines);
        EXPECT_TRUE(Tile(21)->Get<Image>()->sprite);
        EXPECT_FALSE(Tile(41)->Get<Image>()->sprite);
        SwipeTo(14);
        EXPECT_TRUE(Tile(281)->Get<Image>()->sprite);
        EXPECT_FALSE(Tile(21)->Get<Image>()->sprite);

        Renderer renderer;
        // The first call takes in the page as it stands. After it, no call within a second may
        // return true, or the page is still changing while at rest.
        renderer.Prepare({360, 780});
        EXPECT_FALSE(RunUntil([&] { return renderer.Prepare({360, 780}); }, 1)) << saveLines;
    }
}

TEST_F(MainPageTest, SpaceIsADeveloperKey)
{
    LaunchAt(0);
    // False goes first within the same launch, so the red dot is still hidden when the key is
    // tried without debugging.
    for (const bool isDebugging : {false, true}) {
        GetSystem<IDebugSystem>()->EnabledDebug = isDebugging;
        Input::Send(InputEvent::KeyDown(Key::Space));
        Input::Send(InputEvent::KeyUp(Key::Space));
        RunSeconds(0.5f);
        EXPECT_EQ(Find("mainpage/main/Panel/btn_notice/redpoint")->IsActive(), isDebugging);
    }
}

} // namespace
} // namespace game
