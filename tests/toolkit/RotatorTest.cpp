/*
 * Drives several kinds of turning control with a simulated finger and compares the wheel's final
 * angle. Circle and Around place the finger on a ring of radius 250 about the wheel, where angle 0
 * is to the right and 90 is up, and Angle reads the result as a signed turn. The TapTurn tests
 * check plain numbers.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/rotators/LookAtComponent.h"
#include "toolkit/rotators/RotateComponent.h"
#include "toolkit/rotators/STurnAroundComponent.h"
#include "toolkit/rotators/TapTurn.h"
#include "toolkit/rotators/TurnAroundComponent.h"

namespace game {
namespace {

class RotatorTest : public ToolkitTest {
protected:
    /// Drags round the wheel, three degrees in each frame.
    void Circle(int from, int to)
    {
        finger.Press(Around(from));
        // The loop ends on equality, so the distance between the two angles must be a multiple of
        // 3, as in 361 to 271.
        for (int angle = from; angle != to;)
            finger.MoveTo(Around(angle += to > from ? 3 : -3), 1);
        finger.Release();
    }
    Vec2 Around(float angle) const { return wheel->AnchoredPosition() + Direction(angle) * 250.f; }
    float Angle() const { return DeltaAngle(0, wheel->Angle()); }

    Ref<Node> wheel = AddBox(page, "wheel", {200, 600}, {600, 600});
};

TEST_F(RotatorTest, SidewaysMotionTurnsAtASteadyRate)
{
    wheel->Add<RotateComponent>();
    finger.Drag({200, 600}, {200, 0}, 30);
    EXPECT_NEAR(Angle(), 0, 0.01);
    finger.Drag({200, 600}, {-400, 600}, 30);
    EXPECT_NEAR(Angle(), -20, 0.1);
}

TEST_F(RotatorTest, ACrankOffCentreTurnsInTheSenseOfTheCircling)
{
    const Ref<TurnAroundComponent> crank = wheel->Add<TurnAroundComponent>();
    // A full circle of the finger turns the wheel by about 100 degrees, so the crank is not tied
    // to the finger's angle.
    Circle(361, 1);
    EXPECT_TRUE(crank->GetResult());
    EXPECT_NEAR(Angle(), -100, 4);
    Circle(1, 361);
    EXPECT_FALSE(crank->GetResult());
    EXPECT_NEAR(Angle(), 0, 4);
}

TEST_F(RotatorTest, ACrankSetUpByItsPageKeepsItsSenseOutsideItsTarget)
{
    // The page's own crank turns a target away from the canvas's origin, whose edges it takes in world units.
    const Ref<TurnAroundComponent> crank = page->Add<TurnAroundComponent>();
    crank->target = wheel;
    crank->TakeEdgesOf(*wheel);
    Circle(361, 271);
    // Kept so that the last check sees only the turn made outside the wheel.
    const float circled = Angle();
    EXPECT_TRUE(crank->GetResult());
    // Straight up, well to the right of the wheel: no quarter of it, so the crank goes on turning clockwise.
    finger.Press(Around(0));
    finger.MoveTo(Around(0) + Vec2(600, 0), 1);
    finger.MoveTo(Around(0) + Vec2(600, 300), 30);
    finger.Release();
    EXPECT_LT(Angle(), circled - 5);
}

TEST_F(RotatorTest, ADialTurnsWithTheFingerFromItsGrab)
{
    wheel->SetAngle(20);
    wheel->Add<STurnAroundComponent>();
    // The finger sweeps 93 degrees and the wheel takes 90 of them: 20 + 90 = 110.
    Circle(150, 243);
    EXPECT_NEAR(Angle(), 110, 0.1);
    Levels().PauseLevel();
    Circle(0, 90);
    EXPECT_NEAR(Angle(), 110, 0.1);
}

TEST_F(RotatorTest, ALeverPointsAtTheFingerInBoundedSteps)
{
    const Ref<LookAtComponent> lever = wheel->Add<LookAtComponent>();
    lever->min = -60;
    lever->max = 60;
    lever->angle = 15;
    // With steps of 15, 50 settles at 45, while 100 stops at the bound of 60.
    for (const auto& [pointed, expected] : {std::pair(50, 45), {-50, -45}, {100, 60}}) {
        finger.Drag(wheel->AnchoredPosition(), Around(90 + pointed));
        EXPECT_NEAR(Angle(), expected, 0.01);
    }
}

TEST(TapTurnTest, ATileTurnedOftenByFloatsStillReadsWhole)
{
    // The excess of 0.0001 adds up to about 0.4 degrees over 4000 taps, and still has to round to
    // a whole turn.
    float angle = 0;
    for (int tap = 0; tap < 4000; ++tap)
        angle = std::fmod(angle + 90.0001f, 360.f);
    EXPECT_EQ(TapTurn::WholeDegrees(angle), 0) << angle;
    // Rounds to 360, which has to read as 0.
    EXPECT_EQ(TapTurn::WholeDegrees(359.999f), 0);
    EXPECT_EQ(TapTurn::WholeDegrees(269.99997f), 270);
    EXPECT_EQ(TapTurn::WholeDegrees(-90), 270);
    EXPECT_TRUE(TapTurn::IsUnmirrored({0.9999f, 1.0001f, 1}));
    EXPECT_FALSE(TapTurn::IsUnmirrored({1, -0.9999f, 1}));
}

TEST(TapTurnTest, AnglesCountUpwardAndStandRightByTheirPeriod)
{
    // The taps after which a piece stands right: a straight one from 90 by halves, a numbered one by wholes.
    for (const auto& [start, target, period, rightAfter] :
         {std::tuple(90, 0, 180, std::vector{1, 3, 5, 7}), {0, 270, 360, {3, 7}}, {180, 180, 360, {0, 4}}}) {
        std::vector<int> found;
        // The sum is not wrapped: from 90, seven taps give 720, which must still match 0.
        for (int taps = 0; taps < 8; ++taps)
            if (TapTurn::StandsAt(start + taps * TapTurn::quarterTurn, target, period))
                found.push_back(taps);
        EXPECT_EQ(found, std::vector<int>(rightAfter.begin(), rightAfter.end())) << start << " to " << target;
    }
}

TEST_F(RotatorTest, AScrambleNeverStartsSolved)
{
    // Two pieces of four steps would come out all zero in one of 16 plain draws, so 200 draws
    // would hardly miss it.
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<int> steps = TapTurn::Scramble(2, 4);
        EXPECT_TRUE(std::ranges::any_of(steps, [](int step) { return step != 0; }));
        EXPECT_TRUE(std::ranges::all_of(steps, [](int step) { return step >= 0 && step < 4; }));
    }
}

} // namespace
} // namespace game
