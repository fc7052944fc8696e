#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// The pause panel lies over the bow: a full draw on it only closes the panel, and neither shoots nor counts a failure.
TEST(Archery, ADrawOnThePausePanelShootsNothing)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("ArcheryPage");
    session.RunSeconds(1);
    const Ref<Node> arrow = Session::Levels().GetCurrentLevel()->node->Find("arch/arrow");
    const Vec3 nocked = arrow->Position();
    // Read before the panel hides it.
    const Vec2 bow = Seen(arrow->Parent()->Find("center")).Position();
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));

    const auto drawOnThePanel = [&]() -> Routine {
        co_await finger.Tap(pause);
        co_await RealSeconds(0.5f);
        Expect(session.TopPanel() == "GameBackPanel", "the pause panel to be open");
        co_await finger.Press(bow);
        co_await finger.MoveBy({0, -380}, 0.6f);
        co_await RealSeconds(0.3f);
        co_await finger.Release();
    };
    const RoutineHandle script = session.Start(drawOnThePanel());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    session.RunSeconds(3);

    EXPECT_EQ(session.TopPanel(), "InGamePanel");
    EXPECT_EQ(Session::Levels().GetCurrentLevelFailedTimes(), 0);
    EXPECT_LT(Length(arrow->Position() - nocked), 1) << "the arrow left the bow";
}

} // namespace
} // namespace playtest
