#include <gtest/gtest.h>

#include "levels/arcade/PauseTap.h"

namespace playtest {
namespace {

// Presses on the overlay's pause button and on the pause panel belong to them: no swatter comes down, so no cockroach
// is struck or even startled. A press on the floor, once the game goes on, brings one down and sends them running.
TEST(Cockroach, PressesOnTheOverlayAndThePausePanelSwatNothing)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("CockroachPage");
    session.RunSeconds(1);
    const Seen level(Session::Levels().GetCurrentLevel()->node);
    const auto swatters = [&] { return level.Children("paizi").size(); };
    const auto startled = [&] {
        int count = 0;
        for (const Seen& roach : level.Children("cockroach"))
            count += roach.Animation().starts_with("dash") || roach.Animation() == "dead";
        return count;
    };

    std::size_t swattersSeen = 0;
    int startledSeen = 0;
    session.onFrame = [&] {
        swattersSeen = std::max(swattersSeen, swatters());
        startledSeen = std::max(startledSeen, startled());
    };
    RoutineHandle script =
        session.Start(TapThroughAPause(session, [&] { return level.Children("cockroach").front().Position(); }));
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    ASSERT_EQ(session.TopPanel(), "InGamePanel");
    EXPECT_EQ(swattersSeen, 0U) << "a press on the overlay or the panel brought a swatter down";
    EXPECT_EQ(startledSeen, 0) << "a press on the overlay or the panel startled the cockroaches";

    script = session.Start(finger.Tap(Vec2(720, 1500)));
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    session.RunSeconds(0.3f);
    EXPECT_EQ(swattersSeen, 1U);
    EXPECT_GT(startledSeen, 0);
}

} // namespace
} // namespace playtest
