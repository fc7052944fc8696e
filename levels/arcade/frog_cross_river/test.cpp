#include <gtest/gtest.h>

#include "levels/arcade/frog_cross_river/FrogCrossRiverPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Ref<game::FrogCrossRiverPage> Page()
{
    return Session::Levels().GetCurrentLevel()->node->Get<game::FrogCrossRiverPage>();
}

// The overlay's pause button and the pause panel over the river take their presses: the frog stays on its pad.
TEST(FrogCrossRiver, PressesOnTheOverlayAndThePausePanelMakeNoJump)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("FrogCrossRiverPage");
    session.RunSeconds(1);
    const Ref<game::FrogCrossRiverPage> page = Page();
    const Vec3 start = page->frog->Position();
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));

    float farthest = 0;
    const auto pauseAndGoOn = [&]() -> Routine {
        co_await finger.Tap(pause);
        co_await RealSeconds(0.5f);
        Expect(session.TopPanel() == "GameBackPanel", "the pause panel to be open");
        // The panel's backdrop, over the middle of the river: it closes the panel.
        co_await finger.Tap(Screen::size / 2.f);
        for (int frame = 0; frame < 240; ++frame) {
            farthest = std::max(farthest, Length(page->frog->Position() - start));
            co_await NextFrame();
        }
    };
    const RoutineHandle script = session.Start(pauseAndGoOn());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));

    EXPECT_EQ(session.TopPanel(), "InGamePanel");
    EXPECT_LT(farthest, 0.1f) << "the frog jumped";
    EXPECT_EQ(Session::Levels().GetCurrentLevelFailedTimes(), 0);
}

// A frog over two pads that leaves one still stands on the other. The drifting pad comes over the start pad, and the
// frog rides it away from there: it is not taken to be in the water.
TEST(FrogCrossRiver, LeavingOneOfTwoPadsKeepsTheFrogOnTheOther)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("FrogCrossRiverPage");
    session.RunSeconds(1);
    const Ref<game::FrogCrossRiverPage> page = Page();
    const Ref<Node> startPad = page->node->Find("lotusleaves/leaf0");
    ASSERT_TRUE(page->isFrogEnter);

    page->moveLeaf->KillTweens();
    const Vec3 home = page->moveLeaf->Position();
    page->moveLeaf->SetPosition(startPad->Position());
    session.RunSeconds(0.2f);
    page->moveLeaf->SetPosition(home);
    session.RunSeconds(0.2f);

    EXPECT_TRUE(page->isFrogEnter) << "the frog is taken to be in the water";
    EXPECT_EQ(page->frog->Parent(), page->moveLeaf) << "the frog does not ride the pad under it";
    EXPECT_LT(Length(Vec2(page->frog->Position() - page->moveLeaf->Position())), 1);
}

} // namespace
} // namespace playtest
