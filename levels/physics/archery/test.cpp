#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

/// The outer edge of the target's rings, in the target's own units.
constexpr float drawnRadius = 190;

struct Shot {
    float pull;
    /// How near the arrow's point came to rest to the middle of the target, counting its size.
    float nearest;
    bool won;
};

Shot Shoot(float pull)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("ArcheryPage");
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Ref<Node> arrow = level->Find("arch/arrow");
    const Ref<Node> target = level->Find("target");
    session.RunSeconds(0.5f);
    const RoutineHandle shot = session.Start([](Seen grip, float pull) -> Routine {
        co_await finger.Press(grip);
        co_await finger.MoveBy({0, -pull}, 0.6f);
        co_await Seconds(0.3f);
        co_await finger.Release();
    }(Seen(level->Find("arch/center")), pull));
    session.RunUntil([&] { return !shot.IsRunning(); }, 2);
    // The arrow stops a tenth of a second after it leaves, and is judged half a second later.
    session.RunSeconds(0.2f);
    const auto point = arrow->Get<Collider2D>();
    const float distance = Length(Vec2(target->ToLocal(arrow->ToWorld(point->offset))));
    const float size = point->circle * arrow->Scale().x;
    session.RunSeconds(0.6f);
    return {pull, distance - size, Session::Levels().IsCurrentLevelWin()};
}

// An arrow whose point comes to rest on any ring of the target, the outer white one too, hits it; one beside it misses.
// Pulled straight back, a light pull falls short and the fullest lands on the white ring beyond the middle.
TEST(Archery, TheTargetIsAsLargeAsItIsDrawn)
{
    int onWhiteRing = 0;
    for (float pull = 300; pull <= 480; pull += 10) {
        const Shot shot = Shoot(pull);
        if (shot.nearest > 140 && shot.nearest < drawnRadius - 4)
            ++onWhiteRing;
        if (std::abs(shot.nearest - drawnRadius) > 4) {
            EXPECT_EQ(shot.won, shot.nearest < drawnRadius)
                << "pulled " << pull << ", the point " << shot.nearest << " off";
        }
    }
    EXPECT_GT(onWhiteRing, 0) << "no shot came to rest on the white ring";
}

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
