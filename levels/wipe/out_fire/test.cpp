#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "levels/wipe/out_fire/OutFirePage.h"
#include "tools/playtest/Session.h"

namespace game {
namespace {

// About one front in four thousand would otherwise have no fire and be won before it is played.
TEST(BurningBuilding, EveryFrontHasOneToFourFiresAndOneToFourPeopleInOtherWindows)
{
    for (std::uint64_t seed = 0; seed < 40000; ++seed) {
        Random::Seed(seed);
        const FrontPlan plan = FrontPlan::Draw();
        const auto fires = std::ranges::count(plan.burns, true);
        const auto people = std::ranges::count(plan.hasPerson, true);
        ASSERT_TRUE(fires >= 1 && fires <= 4 && people >= 1 && people <= 4) << "seed " << seed;
        for (int i = 0; i < 9; ++i)
            ASSERT_FALSE(plan.burns[i] && plan.hasPerson[i]) << "seed " << seed;
    }
}

// A doused fire stays as small as it is while the pause panel is open, and grows back once the level goes on.
TEST(BurningBuilding, NoFireGrowsBackInAPause)
{
    using namespace playtest;
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("OutFirePage");
    Ref<Node> fire;
    for (const Ref<Node>& node : IController::Levels().GetCurrentLevel()->node->Subtree())
        if (node->name == "Fire" && node->IsActiveInTree())
            fire = node;
    ASSERT_TRUE(fire);
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));
    const auto tap = [&](Vec2 point) {
        const RoutineHandle script = session.Start(finger.Tap(point));
        session.RunUntil([&] { return !script.IsRunning(); }, 1);
    };

    tap(pause.Position());
    ASSERT_EQ(session.TopPanel(), "GameBackPanel");
    fire->SetScale(0.23f);
    session.RunSeconds(3);
    EXPECT_FLOAT_EQ(fire->Scale().x, 0.23f);

    tap({720, 300});
    session.RunSeconds(1);
    EXPECT_GT(fire->Scale().x, 0.3f);
}

} // namespace
} // namespace game
