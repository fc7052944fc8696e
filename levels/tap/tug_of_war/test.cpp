#include <gtest/gtest.h>

#include "levels/tap/tug_of_war/TugOfWarPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// The rope answers a tap anywhere on the screen, but not one on the overlay's pause button: that press is the
// button's. Once the game goes on, a tap pulls again.
TEST(TugOfWar, ATapOnThePauseButtonPullsNothing)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("TugOfWarPage");
    session.RunSeconds(1);
    const auto page = Session::Levels().GetCurrentLevel()->node->Get<game::TugOfWarPage>();
    const float rest = page->lineRt->AnchoredPosition().y;
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));
    const auto tapPause = [&]() -> Routine {
        co_await finger.Tap(pause);
        co_await RealSeconds(0.5f);
    };
    const RoutineHandle script = session.Start(tapPause());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    EXPECT_EQ(session.TopPanel(), "GameBackPanel");
    EXPECT_EQ(page->lineRt->AnchoredPosition().y, rest) << "a tap on the pause button pulled the rope";
}

} // namespace
} // namespace playtest
