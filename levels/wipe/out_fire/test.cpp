#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "levels/wipe/out_fire/OutFirePage.h"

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

} // namespace
} // namespace game
