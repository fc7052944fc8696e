/*
 * Checks the animation, angle and curve helpers through what they return. The spine cases share a
 * skeleton with two one-second animations, so simulated time decides which entry is current. The
 * utility cases need no scene.
 */
#include "tests/support/SceneTest.h"
#include "toolkit/helpers/SpineHelper.h"
#include "toolkit/helpers/UtilityHelper.h"

namespace game {
namespace {

class SpineHelpers : public SceneTest {
protected:
    SpineHelpers()
    {
        skeleton->rig = std::make_shared<Rig>(Rig{.bones = {{"body"}}, .animations = {{"jump", 1}, {"idle", 1}}});
    }

    Ref<Skeleton> skeleton = root->AddChild("figure")->Add<Skeleton>();
};

TEST_F(SpineHelpers, AChainLoopsOnlyItsLastAnimationWhichIsNotQueuedAgain)
{
    EXPECT_FALSE(SpineHelper::PlayAnimation(skeleton, 0, {"jump", "idle"}, true)->loops);
    // Jump lasts one second, so at 1.5 the queued idle is half a second in.
    RunSeconds(1.5f);
    const Ref<TrackEntry> idle = skeleton->Current();
    EXPECT_EQ(idle->Name(), "idle");
    EXPECT_TRUE(idle->loops);
    EXPECT_EQ(SpineHelper::AddAnimation(skeleton, 0, "idle", true, 0), idle);
}

TEST_F(SpineHelpers, StoppingFreezesTheEntry)
{
    EXPECT_FALSE(SpineHelper::StopAnimation(skeleton, 0));
    SpineHelper::PlayAnimation(skeleton, 0, "jump", false);
    RunSeconds(0.5f);
    const Ref<TrackEntry> entry = SpineHelper::StopAnimation(skeleton, 0);
    RunSeconds(2);
    EXPECT_NEAR(entry->time, 0.5f, 0.01f);
}

TEST(UtilityHelpers, AnglesWrapAndCurvesTakeTheirControlPointFirst)
{
    EXPECT_EQ(UtilityHelper::GetAngle(-720), 0);
    EXPECT_EQ(UtilityHelper::CheckAngle(350, 10), 20);
    // In the middle, half the control point and a quarter of each end add up: (1, 2) + (1, 0) =
    // (2, 2).
    EXPECT_THAT(UtilityHelper::Bezier(Vec2(2, 4), Vec2(0, 0), Vec2(4, 0), 2),
                testing::ElementsAre(Vec2(0, 0), Vec2(2, 2), Vec2(4, 0)));
}

} // namespace
} // namespace game
