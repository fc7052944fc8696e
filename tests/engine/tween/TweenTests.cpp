/*
 * Plays tweens on scene nodes by running simulated seconds and compares the positions, angles and
 * callback counts they leave behind. A test starts its tweens, advances time part of the way,
 * disturbs them by a write, kill, pause or restart, and then checks where they end. The fixture's
 * node is the usual target and its completion counter is shared by the callbacks. Expected values
 * follow from the easing: an uneased move is three quarters done at half its time, a linear one
 * exactly half.
 */
#include "engine/scene/Time.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Tweens : public SceneTest {
protected:
    float X() const { return node->Position().x; }
    // Ties the callback to root, which outlives the moves in these tests, so a missing count means
    // that the tween itself did not complete.
    Tween Counted(Tween tween)
    {
        return tween.OnComplete(root, [this] { ++completions; });
    }

    Ref<Node> node = root->AddChild("node", false);
    int completions = 0;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndLandExactly)
{
    // The start is read when the delay ends at 0.5 s, so the write at 0.25 s counts: the move goes
    // from -0.3 to 0.7. After one second it is at half its time and three quarters of its way,
    // -0.3 + 0.75 * 1 = 0.45.
    Counted(node->MoveXTo(0.7f, 1).SetDelay(0.5f));
    RunSeconds(0.25f);
    node->SetX(-0.3f);
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), 0.45f, 1e-3f);
    RunSeconds(0.5f);
    // Compared without tolerance, because the last step must set the target value itself and not a
    // sum of rounded steps.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(Tweens, OnOnePropertyAllCompleteAndTheLaterWins)
{
    // A second tween on the same property does not cancel the first. Both run to their end and
    // report it, and the one started later has the last word on the value.
    Counted(node->MoveXTo(1, 1));
    Counted(node->MoveXTo(2, 1));
    RunSeconds(1);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, KillingIsPerTargetAndCallbacksDieWithTheirOwner)
{
    const Ref<Node> other = root->AddChild("other");
    const Ref<Node> listener = root->AddChild("listener");
    Counted(node->MoveXTo(1, 1));
    // The callback belongs to the listener and not to the moved node. Destroying the listener
    // silences it, while the move still reaches 1.
    other->MoveXTo(1, 1).OnComplete(listener, [this] { ++completions; });
    RunSeconds(0.5f);
    node->KillTweens();
    listener->Destroy();
    RunSeconds(1);
    // Killing leaves the node where the eased move had brought it after half a second, at 0.75,
    // without jumping to the end or calling back.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
    EXPECT_EQ(other->Position().x, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, PausingIsPerTargetAndResumingGoesOnFromThere)
{
    const Ref<Node> other = root->AddChild("other");
    Counted(node->MoveXTo(1, 1).SetEase(Ease::Linear));
    other->MoveXTo(1, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    node->PauseTweens();
    RunSeconds(1);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(other->Position().x, 1);
    // A paused tween still counts as tweening, so code that waits for this to become false goes on
    // waiting through a pause.
    EXPECT_TRUE(node->IsTweening());
    node->ResumeTweens();
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TimersAndAdditiveTweensLeaveDirectWritesAlone)
{
    // A relative move by nothing serves as a timer: it must complete without writing back an old
    // position. The shift adds its share step by step, so the 10 added halfway survives and the
    // sum is 2 + 10 = 12.
    Counted(node->MoveTo(Vec2(), 1).Relative());
    node->ShiftBy({2, 0, 0}, 1);
    RunSeconds(0.5f);
    node->SetX(X() + 10);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 12, 1e-4f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStands)
{
    Time::SetScale(0);
    node->MoveXTo(1, 0.1f);
    node->MoveYTo(1, 0.1f).Unscaled();
    RunSeconds(1);
    // At time scale 0 the x move gets no time and stays at 0, while the unscaled y move finishes.
    EXPECT_EQ(node->Position(), Vec3(0, 1, 0));
}

TEST_F(Tweens, TurnTheShortWayUnlessSpun)
{
    const Ref<Node> spun = root->AddChild("spun");
    // From 0 the short way to 340 is 20 degrees backwards, so halfway is -10, reported as 350. The
    // spin goes the full 340 forwards and is at 170.
    node->RotateTo(340, 1).SetEase(Ease::Linear);
    spun->SpinTo(340, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->Angle(), 350, 0.01f);
    EXPECT_NEAR(spun->Angle(), 170, 0.01f);
}

TEST_F(Tweens, SequencesRepeatTheirPartsAndCalls)
{
    // One round lasts a second. At 1.25 s a restarted round is halfway from 0 to 2, at 1, while a
    // yoyo is on its way back, halfway from 6 to 2, at 4. After two rounds they rest at 6 and at
    // 0.
    for (const auto& [loop, afterOneAndAQuarter, atEnd] :
         {std::tuple{Loop::Restart, 1.f, 6.f}, {Loop::Yoyo, 4.f, 0.f}}) {
        int calls = 0;
        node->SetX(0);
        Counted(Sequence(node)
                    .Append(node->MoveXTo(2, 0.5f).SetEase(Ease::Linear))
                    .AppendCall(root, [&] { ++calls; })
                    .Append(node->MoveXTo(6, 0.5f).SetEase(Ease::Linear))
                    .SetLoops(2, loop));
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), afterOneAndAQuarter, 1e-3f);
        RunSeconds(0.75f);
        EXPECT_EQ(X(), atEnd);
        // A call inside the sequence fires again in a restarted round but not when a yoyo passes
        // it backwards.
        EXPECT_EQ(calls, loop == Loop::Restart ? 2 : 1);
    }
    // Completion is reported once for a whole sequence and not per round: one for each of the two
    // loop kinds.
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, WobblesPathsAndJumpsEndWhereTheyShould)
{
    // The cases hold functions and not tweens, since a tween starts running when it is made and
    // must begin after the position has been reset. The path names its first point twice, which
    // covers a stretch of no length.
    const std::pair<std::function<Tween()>, Vec3> cases[] = {
        {[&] { return node->ShakePosition(1, {Vec3(5)}); }, {}},
        {[&] { return node->PunchPosition(1, {Vec3(5)}); }, {}},
        {[&] {
             return node->JumpTo({3, 0}, 2, 1, 1);
         },
         {3, 0, 0}},
        {[&] {
             return node->MoveAlong({{1, 2, 0}, {1, 2, 0}, {4, 0, 0}}, 1, {.isSmooth = true});
         },
         {4, 0, 0}},
    };
    for (const auto& [make, end] : cases) {
        node->SetPosition(Vec3());
        make();
        RunSeconds(0.5f);
        EXPECT_NE(node->Position().y, 0);
        RunSeconds(0.5f);
        EXPECT_EQ(node->Position(), end);
    }
}

// The name changes after both moves, so it tells whether the routine got past its last wait.
Routine ThereAndBack(Ref<Node> node)
{
    co_await node->MoveXTo(1, 0.5f);
    co_await node->MoveXTo(-1, 0.5f);
    node->name = "back";
}

TEST_F(Tweens, CanBeAwaitedAndAKilledOneEndsTheWait)
{
    const Ref<Component> owner = root->AddChild("owner")->Add<Component>();
    owner->Start(ThereAndBack(node));
    RunSeconds(0.75f);
    // At 0.75 s the routine waits for its second move. Killing that move ends the routine there:
    // the line after the wait does not run, and the name stays as it was.
    node->KillTweens();
    RunSeconds(1);
    EXPECT_EQ(node->name, "node");
    owner->Start(ThereAndBack(node));
    RunSeconds(1);
    EXPECT_EQ(node->name, "back");
}

TEST_F(Tweens, APausedSwingIsNotRunningAndRestartsFromItsBeginning)
{
    const Tween swing = Sequence(root)
                            .Append(node->MoveXTo(1, 0.5f).SetEase(Ease::Linear))
                            .Append(node->MoveXTo(-1, 0.5f).SetEase(Ease::Linear))
                            .SetLoops(forever);
    // Paused before its first frame, the swing must not have moved the node at all.
    swing.Pause();
    RunSeconds(0.3f);
    EXPECT_FALSE(swing.IsRunning());
    EXPECT_EQ(X(), 0);
    swing.Restart();
    EXPECT_TRUE(swing.IsRunning());
    RunSeconds(0.6f);
    // After 0.5 s the node has reached 1. The way to -1 covers 2 in half a second, so another 0.1
    // s takes off 0.4 and leaves 0.6.
    EXPECT_NEAR(X(), 0.6f, 1e-3f);
    // Halfway down the second stretch of its third swing, paused and moved away: a restart shows the start again.
    RunSeconds(1.15f);
    swing.Pause();
    node->SetX(5);
    swing.Restart();
    // No frame has run since the restart, so the restart itself must write the start value. It is
    // the start first recorded, 0, and not the 5 where the node was put meanwhile.
    EXPECT_EQ(X(), 0);
    RunSeconds(0.25f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    swing.Kill();
    // A killed tween cannot be revived: the restart does nothing, and x stays at 0.5.
    swing.Restart();
    RunSeconds(0.25f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(Tween::Count(), 0);
}

} // namespace
} // namespace engine
