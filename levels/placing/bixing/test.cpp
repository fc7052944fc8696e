#include <gtest/gtest.h>

#include "framework/core/SceneLayout.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

/// Carries a hand so that its forefinger's tip lies on its mark, and keeps it held.
Routine Bring(Seen level, const std::string& hand, const std::string& forefinger)
{
    co_await finger.Press(level[hand]);
    const Vec2 shift = level["wall/" + forefinger].Position() - level[hand][forefinger].Position();
    co_await finger.MoveTo(finger.Position() + shift, 0.6f);
    co_await Seconds(0.2f);
}

// Opening the pause lets go of a hand that is held: the hand rests as after any release, and, set in its place, it
// makes the heart once the level runs again.
TEST(Bixing, AHandLetGoByThePauseRests)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("BixingPage");
    session.RunSeconds(1);
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Ref<Node> right = level->Find("handR");
    const float restingZ = right->Position().z;
    const Seen panels(FindInScene(mainCanvasPath));

    const auto pauseWhileHeld = [&]() -> Routine {
        co_await Bring(Seen(level), "handL", "左食指");
        co_await finger.Release();
        co_await Bring(Seen(level), "handR", "右食指");
        Expect(right->Position().z < restingZ, "the held hand to lie in front");
        co_await secondFinger.Tap(panels["InGamePanel/BtnBack"]);
        co_await RealSeconds(0.5f);
        Expect(session.TopPanel() == "GameBackPanel", "the pause panel to be open");
        co_await finger.Release();
    };
    const RoutineHandle script = session.Start(pauseWhileHeld());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    EXPECT_FLOAT_EQ(right->Position().z, restingZ);
    EXPECT_FALSE(Session::Levels().IsCurrentLevelWin());

    // The note under the panel's buttons says: tap anywhere to go on.
    session.Start(finger.Tap(panels["GameBackPanel/Note"].Position()));
    EXPECT_TRUE(session.RunUntil([] { return Session::Levels().IsCurrentLevelWin(); }, 3));
}

} // namespace
} // namespace playtest
