/*
 * Puts joints under load, in long chains, swept threads, growing cords and single pairs, and
 * checks that they hold their lengths, angles and limits. In the chains and threads each new body
 * is tied to the last one in a list that starts with the body holding the end. Two fixture
 * templates or helpers build and measure these and clear the scene before they return, so one test
 * can call them repeatedly with other settings.
 */
#include "engine/scene/Time.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace engine {
namespace {

class Joints2D : public Physics2DTest {
protected:
    /// Hangs 100 links of 0.2 from the origin, level at first, and gives the longest that the chain gets as it swings.
    template <class Joint>
    float LongestChain(Vec2 anchor)
    {
        std::vector<Ref<Body2D>> links{AddBody(AddTrigger("hook", {0, 0}), BodyType::Static)};
        for (int i = 1; i <= 100; ++i) {
            const auto link = AddBody(AddBox("link", {i * 0.2f, 0}, {0.15f, 0.1f}));
            const auto joint = link->node->Add<Joint>();
            // The link joins the list after this, so back() is still its predecessor, or the hook
            // for the first link.
            joint->connectedBody = links.back();
            joint->anchor = anchor;
            links.push_back(link);
        }
        float longest = 0;
        for (int step = 0; step < 400; ++step) {
            RunSteps(1);
            float length = 0;
            // Adds up the distances between neighbours, so that bends in the chain do not hide a
            // stretched joint.
            for (size_t i = 1; i < links.size(); ++i)
                length += Distance(links[i - 1]->Position(), links[i]->Position());
            longest = std::max(longest, length);
        }
        scene.Clear();
        return longest;
    }

    /// Holds a thread of 11 bones out from a hand that sweeps it about, and gives the most that any bone turns against
    /// the one before it. Each bone carries a hinge and a rod, as a thread's do.
    float WorstBend(float limit, float sweepsPerSecond)
    {
        const auto hand = AddBody(AddTrigger("hand", {0, 0}, {0.2f, 0.2f}), BodyType::Kinematic);
        std::vector<Ref<Body2D>> bones{hand};
        for (int i = 1; i <= 11; ++i) {
            const auto collider = AddBox("bone", {-0.55f * i, 0}, {});
            // The bones are 0.55 apart, and 0.55 + 0.24 = 0.79. With the offset of half a bone,
            // the capsule's round ends are centred on the two hinge points.
            collider->capsule = {0.79f, 0.24f};
            collider->offset = {0.275f, 0};
            const auto bone = AddBody(collider, BodyType::Dynamic, 0.05f);
            bone->mass = 0.3f;
            bone->drag = 0.2f;
            bone->angularDrag = 0.5f;
            const auto hinge = bone->node->Add<HingeJoint2D>();
            hinge->connectedBody = bones.back();
            // Points from the bone's origin to that of the bone before it, which lies 0.55 to the
            // right.
            hinge->anchor = {0.55f, 0};
            hinge->limits = Vec2(-limit, limit);
            bone->node->Add<DistanceJoint2D>()->connectedBody = bones.back();
            bones.push_back(bone);
        }
        float worst = 0;
        for (int step = 0; step < 600; ++step) {
            const float turn = step * Time::stepSeconds * sweepsPerSecond;
            // The two sines run at different rates, so the hand keeps changing direction. Its
            // sideways speed peaks at 3 * 3 = 9 units a second for one sweep and at 27 for three.
            hand->MovePosition({3 * std::sin(turn * 3), 2 * std::sin(turn * 2.1f)});
            RunSteps(1);
            // The hand is the first entry, so the hinge that holds the thread to it is measured as
            // well.
            for (size_t i = 1; i < bones.size(); ++i)
                worst =
                    std::max(worst, std::abs(std::remainder(bones[i]->Rotation() - bones[i - 1]->Rotation(), 360.f)));
        }
        scene.Clear();
        return worst;
    }
};

TEST_F(Joints2D, AChainOfAHundredLinksHolds)
{
    // 100 links of 0.2 make 20, so the chain may stretch by 3 percent. The hinge sits halfway
    // between two links, the rod runs from centre to centre.
    EXPECT_NEAR(LongestChain<HingeJoint2D>({-0.1f, 0}), 20, 0.6f);
    EXPECT_NEAR(LongestChain<DistanceJoint2D>({}), 20, 0.6f);
}

TEST_F(Joints2D, TheHingesOfAThreadHoldTheirLimitsWhileItIsSweptAbout)
{
    // A range of less than 4° holds as one of 4°.
    for (const float limit : {0.f, 1.f, 2.f, 6.f}) {
        for (const float sweepsPerSecond : {1.f, 3.f}) {
            SCOPED_TRACE(testing::Message() << "limit " << limit << ", " << sweepsPerSecond << " sweeps a second");
            // Limits of 0, 1 and 2 are all held to 2 + 3 = 5 degrees, a limit of 6 to 9.
            EXPECT_LT(WorstBend(limit, sweepsPerSecond), std::max(limit, 2.f) + 3);
        }
    }
}

TEST_F(Joints2D, ACordGrowsByCopyingAndReconnectingAndFallsWithoutItsHead)
{
    const auto head = AddBody(AddTrigger("head", {0, 0}), BodyType::Static);
    const auto end = AddBody(AddTrigger("link", {0, -1}));
    end->drag = 3;
    Ref<DistanceJoint2D> newest = end->node->Add<DistanceJoint2D>();
    newest->connectedBody = head;
    newest->maxDistanceOnly = true;
    for (int i = 0; i < 4; ++i) {
        RunSeconds(1);
        // The copy is made while the joint still leads to the head, so it takes over that tie. The
        // older link is then hung from the copy, and the cord grows at its upper end.
        const Ref<Node> copy = newest->node->Copy();
        newest->connectedBody = copy->Get<Body2D>();
        newest = copy->Get<DistanceJoint2D>();
    }
    RunSeconds(3);
    // Four copies and the first link make five lengths of 1 below the head.
    EXPECT_THAT(end->Position(), IsNear(Vec2(0, -5), 0.05f));
    head->node->Destroy();
    RunSeconds(1);
    EXPECT_LT(end->Position().y, -6);
}

TEST_F(Joints2D, AFixedJointFollowsABodyTweenUntilItIsSwitchedOff)
{
    const auto crane = AddWeightless(AddBox("crane", {0, 10}));
    crane->FreezePosition();
    crane->mass = 100;
    crane->node->SetScale(0.01f);
    const auto load = AddBody(AddBox("load", {0, 7}));
    const auto joint = load->node->Add<FixedJoint2D>();
    joint->connectedBody = crane;
    // The anchor is in the crane's own units: at scale 0.01, -300 is 3 units below it, just where
    // the load stands.
    joint->connectedAnchor = Vec2(0, -300);
    crane->RotateTo(90, 1);
    // One step of 0.02 s more than the tween takes. A quarter turn carries the load from 3 below
    // the crane to 3 right of it, at (3, 10).
    RunSeconds(1.02f);
    EXPECT_THAT(load->Position(), IsNear(Vec2(3, 10), 0.05f));
    EXPECT_NEAR(load->Rotation(), 90, 1);
    joint->SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(load->Position().y, 7);
}

TEST_F(Joints2D, SpringsSagHingesStopAtTheirLimitsAndTargetsPull)
{
    const auto sprung = AddBody(AddBox("sprung", {0, -1}));
    const auto spring = sprung->node->Add<SpringJoint2D>();
    // With no connected body the anchor is a point in the scene, so the spring hangs from the
    // origin.
    spring->connectedAnchor = Vec2(0, 0);
    spring->dampingRatio = 1;
    const auto flap = AddBody(AddBox("flap", {5, 0}));
    const auto hinge = flap->node->Add<HingeJoint2D>();
    // The pivot is at the flap's left, so its weight turns it clockwise, towards -30.
    hinge->anchor = {-1, 0};
    hinge->limits = Vec2(-30, 0);
    const auto pulled = AddWeightless(AddBox("pulled", {10, 0}));
    const auto pull = pulled->node->Add<TargetJoint2D>();
    RunSeconds(2);
    pull->target = Vec2(12, 3);
    RunSeconds(2);
    // The sag of a spring is g / (2 * pi * f)^2, whatever the mass. At one swing a second that is
    // about 0.25 below the starting height.
    EXPECT_NEAR(sprung->Position().y, -1 - 9.81f / (4 * pi * pi), 0.02f);
    EXPECT_NEAR(flap->Rotation(), -30, 2.5f);
    EXPECT_THAT(pulled->Position(), IsNear(Vec2(12, 3), 0.02f));
}

} // namespace
} // namespace engine
