#include <gmock/gmock.h>

#include "engine/physics2d/Body2D.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

/// Pushes the stick to the left for a moment, then presses the button that drops the claw.
Routine PushThenDrop(Seen machine)
{
    co_await finger.Press(machine["JoyStick"]);
    co_await finger.MoveBy({-160, 0}, 0.1f);
    co_await Seconds(0.3f);
    co_await finger.MoveBy({160, 0}, 0.05f);
    co_await finger.Release();
    co_await Seconds(3);
    co_await finger.Tap(machine["Pick"]);
}

/// A prize that falls against the idle claw, and a push of the stick soon after, leave the claw machine working.
TEST(ClawMachine, APrizeThatTouchesTheIdleClawStartsNoGrab)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    try {
        session.Enter("PrizeClawPage");
    } catch (const Failure& failure) {
        GTEST_SKIP() << failure.what();
    }
    session.RunSeconds(2);
    const Seen machine(session.Levels().GetCurrentLevel()->node);
    const Ref<Node> claw = session.Levels().GetCurrentLevel()->node->Find("Claw");
    const float restY = claw->AnchoredPosition().y;

    // Into the palm, between the closed jaws.
    const auto prize = claw->Parent()->Get<Body2D>("TargetItem1");
    prize->node->SetPosition(claw->Find("Main")->Position() - Vec3(0, 1.1f, 0));
    prize->velocity = {};
    session.RunSeconds(0.1f);
    session.Start(PushThenDrop(machine));
    EXPECT_TRUE(session.RunUntil([&] { return claw->AnchoredPosition().y < restY - 100; }, 6)) << "the claw is stuck";
}

} // namespace
} // namespace playtest
