#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// Opening the pause panel lets go of the finger that holds the ball. The ball is no longer held then: once the game
// goes on it drops back down the shaft, and does not hang where the finger was.
TEST(SpringBasketball, APauseLetsGoOfTheBall)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIBasketballPage");
    session.RunSeconds(1);
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Seen ball(level->Find("ball"));
    const float resting = ball.Position().y;
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));

    const auto holdThroughAPause = [&]() -> Routine {
        co_await finger.Press(ball);
        co_await finger.MoveBy({0, 500}, 0.5f);
        co_await Seconds(0.3f);
        co_await secondFinger.Tap(pause);
        co_await RealSeconds(0.5f);
        Expect(session.TopPanel() == "GameBackPanel", "the pause panel to be open");
        // A tap beside the panel's card goes on with the level.
        co_await secondFinger.Tap(Vec2(720, 2800));
        co_await RealSeconds(1.5f);
    };
    const RoutineHandle script = session.Start(holdThroughAPause());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));

    EXPECT_EQ(session.TopPanel(), "InGamePanel");
    EXPECT_LT(std::abs(ball.Position().y - resting), 40) << "the ball stayed up where it was held";
}

} // namespace
} // namespace playtest
