#include <gtest/gtest.h>

#include "levels/arcade/PauseTap.h"

namespace playtest {
namespace {

// The pause panel takes every press made on it: a burrower that stands up under the panel is not struck by a tap
// there, and one that shows once the game goes on is struck by a tap.
TEST(Pobbets, ATapOnThePausePanelStrikesNothing)
{
    Session session(3, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIPobbetsPage");
    const Seen level(Session::Levels().GetCurrentLevel()->node);
    const auto upHole = [&] {
        for (int n = 1; n <= 10; ++n) {
            const Seen burrower = level["hole" + std::to_string(n) + "/pobbet/spine_pobbet"];
            if (burrower.IsShown() && burrower.Animation() == "maochu")
                return n;
        }
        return 0;
    };
    const auto isKnockedOut = [&](int n) {
        return level["hole" + std::to_string(n) + "/pobbet/spine_Death"].IsShown();
    };

    int hole = 0;
    ASSERT_TRUE(session.RunUntil([&] { return (hole = upHole()) > 0; }, 10));
    const Seen burrow = level["hole" + std::to_string(hole) + "/pobbet"];
    const Vec2 spot = burrow.Position();
    RoutineHandle script = session.Start(TapThroughAPause(session, [spot] { return spot; }));
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    EXPECT_FALSE(isKnockedOut(hole)) << "a tap on the pause panel struck the burrower below it";

    // Back in the game, the next burrower that shows is struck by a tap.
    ASSERT_EQ(session.TopPanel(), "InGamePanel");
    ASSERT_TRUE(session.RunUntil([&] { return (hole = upHole()) > 0; }, 10));
    const Seen next = level["hole" + std::to_string(hole) + "/pobbet"];
    script = session.Start(finger.Tap(next));
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    session.RunSeconds(0.2f);
    EXPECT_TRUE(isKnockedOut(hole));
}

} // namespace
} // namespace playtest
