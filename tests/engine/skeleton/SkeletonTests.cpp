/*
 * Plays a rig with one bone on a Skeleton and on Animators and checks the pose, the events and the
 * clock after given stretches of time. The arm's animation is linear over one second, so its x
 * tells how far the playback has come. The fixture gathers event names and the names of completed
 * animations in one list, which shows their order. Animators are set up on inactive nodes, so that
 * rig and settings are in place before they start.
 */
#include "engine/core/Screen.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An arm that slides 100 to the right in "reach", with the event "half" on the way, and stands at -100 in "rest".
std::shared_ptr<Rig> ArmRig()
{
    // Moves bone 0 along x at an even pace, so 0.3 seconds into "reach" the arm is at 30; equal
    // ends hold it still.
    const auto slide = [](float from, float to) {
        return std::vector{Curve{0, Curve::Channel::X, {{0, from, Ease::Linear}, {1, to, Ease::Linear}}}};
    };
    return std::make_shared<Rig>(
        Rig{.bones = {{"arm"}},
            .drawOrder = {0},
            .animations = {{"reach", 1, slide(0, 100), {{0.5f, "half"}}}, {"rest", 1, slide(-100, -100)}}});
}

class Skeletons : public SceneTest {
protected:
    Skeletons()
    {
        skeleton->rig = ArmRig();
        skeleton->onEvent.Add(root, [this](const std::string& name) { heard.push_back(name); });
        skeleton->onComplete.Add(root, [this](const Animation& done) { heard.push_back(done.name); });
    }

    float ArmX() const { return skeleton->BonePoses().at(0).shift.x; }

    Ref<Skeleton> skeleton = root->AddChild("figure")->Add<Skeleton>();
    std::vector<std::string> heard;
};

TEST_F(Skeletons, ReportEventsAndCompletionOncePerLoopAndGoOnToTheQueue)
{
    skeleton->Play("reach", true);
    RunSeconds(1.2f);
    skeleton->Queue("rest");
    RunSeconds(4);
    // "rest" is queued at 1.2 seconds but waits for the loop to end at 2. It doesn't loop, so it
    // completes once, at 3, and stays the current one.
    EXPECT_THAT(heard, ElementsAre("half", "reach", "half", "reach", "rest"));
    EXPECT_EQ(skeleton->CurrentName(), "rest");
}

TEST_F(Skeletons, LoopFromTheirLoopStartAfterTheFirstRun)
{
    const Ref<TrackEntry> entry = skeleton->Play("reach", true);
    entry->loopStart = 0.6f;
    RunSeconds(0.9f);
    EXPECT_NEAR(ArmX(), 90, 1);
    // Past the end it comes back to 60, not to 0, and the event before the loop's start is not heard again.
    RunSeconds(0.2f);
    EXPECT_NEAR(ArmX(), 70, 1);
    // Two whole loops of 0.4 seconds lead back to the same place.
    RunSeconds(0.8f);
    EXPECT_NEAR(ArmX(), 70, 1);
    skeleton->Queue("rest");
    // The clock goes from 1.9 to 2.15, just short of the loop's end at 2.2, so the queue still has
    // to wait.
    RunSeconds(0.25f);
    EXPECT_EQ(skeleton->CurrentName(), "reach");
    RunSeconds(0.1f);
    EXPECT_EQ(skeleton->CurrentName(), "rest");
    // The runs end at 1, 1.4, 1.8 and 2.2 seconds, and "half" at 0.5 lies before the loop's start.
    EXPECT_THAT(heard, ElementsAre("half", "reach", "reach", "reach", "reach"));
}

TEST_F(Skeletons, AReplacedEntryNeverCompletesEvenWhenItsOwnEventReplacesIt)
{
    const Ref<TrackEntry> entry = skeleton->Play("reach");
    entry->onEvent.Add(root, [this](auto&) { skeleton->Play("rest")->timeScale = 0; });
    // One update now passes both the event and the end. The event's listener replaces the entry in
    // between, so the completion must not follow; "rest" stands still and can't complete either.
    entry->time = 5;
    RunSeconds(2);
    EXPECT_FALSE(entry);
    EXPECT_THAT(heard, ElementsAre("half"));
}

TEST_F(Skeletons, RunBackwardsSilently)
{
    const Ref<TrackEntry> entry = skeleton->Play("reach");
    RunSeconds(0.9f);
    // Drops the "half" heard on the way forward, so that what is left would come from running
    // back.
    heard.clear();
    entry->timeScale = -1;
    RunSeconds(0.6f);
    EXPECT_NEAR(ArmX(), 30, 0.1f);
    RunSeconds(1);
    // Backwards it stops at the start and does not go below 0.
    EXPECT_EQ(ArmX(), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Skeletons, CrossFadeUnlessTheTrackWasCleared)
{
    skeleton->SetMix("reach", "rest", 1);
    skeleton->Play("reach");
    RunSeconds(1.1f);
    skeleton->Play("rest");
    RunSeconds(0.5f);
    // Halfway through the fade of one second, 100 and -100 cancel out.
    EXPECT_NEAR(ArmX(), 0, 0.1f);
    skeleton->ClearTrack();
    skeleton->Play("rest");
    // With nothing left to fade from, the new pose holds at once, before a frame has run.
    EXPECT_EQ(ArmX(), -100);
}

TEST_F(Skeletons, AnAnimatorMovesNodesOnUnscaledTimeAndThenLetsGo)
{
    const Ref<Node> window = root->AddChild("window", false);
    const Ref<Node> arm = window->AddChild("arm");
    arm->SetX(5);
    const Ref<Animator> animator = window->Add<Animator>();
    animator->rig = ArmRig();
    animator->animation = "reach";
    animator->isUnscaled = true;
    window->SetActive(true);
    Time::SetScale(0);
    RunSeconds(1.1f);
    // The curve adds to the place the node had before, 5 + 100, and runs although scaled time
    // stands still.
    EXPECT_EQ(arm->Position().x, 105);
    arm->SetX(0);
    RunFrames(1);
    // The animation is over, so the animator no longer writes to the arm and the new place stays.
    EXPECT_EQ(arm->Position().x, 0);
}

// A camera that swings round to look at a box from the side, and a ray through the point where the box is seen.
TEST_F(Skeletons, AnAnimatorSwingsACameraRoundInSpace)
{
    const Ref<Node> eye = root->AddChild("eye", false);
    eye->SetPosition({0, 0, -10});
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->fieldOfView = 40;
    const auto swing = [](Curve::Channel channel, float to) {
        return Curve{0, channel, {{0, 0, Ease::Linear}, {1, to, Ease::InOutSine}}};
    };
    const Ref<Animator> animator = eye->Add<Animator>();
    // The bone "." is the animator's own node. The shifts add to its start at z -10, so it ends at
    // (10, 0, 0), turned to look along negative x and 20 degrees down.
    animator->rig = std::make_shared<Rig>(
        Rig{.bones = {{"."}},
            .animations = {{"Start",
                            1,
                            {swing(Curve::Channel::X, 10), swing(Curve::Channel::Z, 10),
                             swing(Curve::Channel::AngleY, -90), swing(Curve::Channel::AngleX, 20)}}}});
    const Ref<Node> box = root->AddChild("box");
    box->Add<Collider3D>()->box = {1, 1, 1};
    box->SetPosition({0, 0, 2});
    eye->SetActive(true);
    animator->Play("Start");
    RunSeconds(1.1f);
    EXPECT_NEAR(Length(eye->Position() - Vec3(10, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(Length(eye->Forward() - Vec3(-std::cos(Radians(20.f)), -std::sin(Radians(20.f)), 0)), 0, 1e-5f);

    const Vec2 seen = camera->WorldToScreen(box->Position());
    EXPECT_GT(seen.x, Screen::size.x / 2) << "z runs to the right";
    EXPECT_EQ(Physics3D::CastRay(camera->ScreenRay(seen))->node, box);
    // No frame runs after the move, so the rays must find the collider at its new place at once:
    // the old point now misses it and the new one hits.
    box->SetZ(-2);
    EXPECT_FALSE(Physics3D::CastRay(camera->ScreenRay(seen)));
    EXPECT_EQ(Physics3D::CastRay(camera->ScreenRay(camera->WorldToScreen(box->Position())))->node, box);
}

} // namespace
} // namespace engine
