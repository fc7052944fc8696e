#include <gtest/gtest.h>

#include "levels/physics/stacking_containers/StackingContainersPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A container is parked only once it has stopped turning, whichever way it turns: one still spinning clockwise, whose
// spin is below nothing, is not at rest either.
TEST(StackingContainers, OnlyAStillContainerIsParked)
{
    struct Case {
        float spin;
        bool parked;
    };
    const Case cases[] = {{6, false}, {-6, false}, {-0.3f, false}, {0.05f, true}, {-0.05f, true}};
    for (const Case& turning : cases) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("StackingContainersPage");
        session.RunSeconds(0.5f);
        const auto page = Session::Levels().GetCurrentLevel()->node->Get<game::StackingContainersPage>();
        page->suckerController->ReleaseContainer();
        const Ref<game::StackingContainesController> container = page->containers.front();
        // Level and not moving, as it touches the quay.
        container->rb->SetRotation(0);
        container->rb->velocity = {};
        container->rb->angularVelocity = turning.spin;
        container->OnCollisionStay({.node = Session::Levels().GetCurrentLevel()->node});
        EXPECT_EQ(container->isOk, turning.parked) << turning.spin;
    }
}

// The crane reads a tap anywhere on the screen, but not one on the overlay's pause button: that press is the
// button's, and the container keeps hanging under the paused crane.
TEST(StackingContainers, ATapOnThePauseButtonDropsNothing)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("StackingContainersPage");
    session.RunSeconds(1);
    const auto page = Session::Levels().GetCurrentLevel()->node->Get<game::StackingContainersPage>();
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));
    const auto tapPause = [&]() -> Routine {
        co_await finger.Tap(pause);
        co_await RealSeconds(0.5f);
    };
    const RoutineHandle script = session.Start(tapPause());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    EXPECT_EQ(session.TopPanel(), "GameBackPanel");
    EXPECT_TRUE(page->canRelease) << "a tap on the pause button dropped the container";
}

} // namespace
} // namespace playtest
