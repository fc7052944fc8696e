#include <gtest/gtest.h>

#include "levels/arcade/PauseTap.h"

namespace playtest {
namespace {

// The overlay's pause button and the pause panel take every press made on them: no pebble is thrown at them, an imp
// that stands under the panel is not struck by a tap there (the tally stays empty), and one tap once the game goes on
// strikes an imp.
TEST(HitMonster, ATapOnThePausePanelStrikesNothing)
{
    Session session(2, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("HitMonsterPage");
    const Seen level(Session::Levels().GetCurrentLevel()->node);
    const Seen tally = level["ProgressBar/Fill"];
    const auto impInSight = [&] {
        for (const Seen& imp : level.Children("Monster"))
            if (imp.Bounds().min.x > 100 && imp.Bounds().max.x < Screen::width - 100)
                return imp;
        return Seen();
    };
    ASSERT_TRUE(session.RunUntil([&] { return static_cast<bool>(impInSight()); }, 10));

    std::size_t pebbles = 0;
    session.onFrame = [&] { pebbles = std::max(pebbles, level.Children("Stone").size()); };
    // The game stands still under the panel, so the imp is where it was seen.
    RoutineHandle script = session.Start(TapThroughAPause(session, [&] { return impInSight().Centre(); }));
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    ASSERT_EQ(session.TopPanel(), "InGamePanel");
    session.RunSeconds(0.5f);
    EXPECT_EQ(tally.FillAmount(), 0) << "a tap on the pause panel struck an imp";
    EXPECT_EQ(pebbles, 0U) << "a press on the overlay or the panel threw a pebble";

    // Back in the game, a tap on an imp that stands in a jump's turn strikes it.
    const auto strike = [&]() -> Routine {
        while (true) {
            const Seen imp = impInSight();
            const Vec2 before = imp ? imp.Centre() : Vec2();
            co_await NextFrame();
            if (imp && Distance(imp.Centre(), before) < 12) {
                co_await finger.Tap(imp.Centre());
                co_return;
            }
        }
    };
    script = session.Start(strike());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    session.RunSeconds(1);
    EXPECT_GT(tally.FillAmount(), 0);
    EXPECT_EQ(pebbles, 1U);
}

} // namespace
} // namespace playtest
