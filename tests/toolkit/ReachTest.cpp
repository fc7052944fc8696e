/*
 * Checks how far a box must move to be graspable, where a held node may rest and how a lost body
 * returns. The first test works on plain rectangles in screen coordinates, counted from the bottom
 * left corner. The others use nodes on a page whose anchored origin is the screen's centre, so
 * 1560 there is the top edge.
 */
#include "toolkit/drag/Reach.h"

#include "engine/core/Screen.h"
#include "tests/toolkit/ToolkitTest.h"

namespace game {
namespace {

using ReachTest = ToolkitTest;

TEST(Reach, ABoxMovesOnlyAsFarAsItMustToBeTaken)
{
    const float band = Screen::height - Reach::overlayBand;
    struct Case {
        const char* what;
        Rect box;
        Vec2 overhang;
        Vec2 move;
    };
    // In the card cases the card's left edge is at x 1020. A box 200 wide needs only 130 clear of
    // it: 950 - 60 = 890, and 1020 - 890 = 130. A box 100 wide has to come out whole: 1300 - 280 =
    // 1020.
    const Case cases[] = {
        {"in the middle", {{600, 1500}, {800, 1700}}, {}, {0, 0}},
        {"past the right edge", {{1340, 1500}, {1540, 1700}}, {}, {-100, 0}},
        {"below the bottom", {{600, -250}, {800, -50}}, {}, {0, 250}},
        {"a tall piece at the top keeps to the screen", {{600, 2620}, {800, 3220}}, {}, {0, -100}},
        {"a small one keeps a grip below the buttons", {{600, 2900}, {700, 3000}}, {}, {0, band - 100 - 2900}},
        {"a flat one needs no more than its height", {{600, 2900}, {900, 2960}}, {}, {0, band - 60 - 2900}},
        {"wider than the screen: centred", {{-100, 1000}, {1640, 1100}}, {}, {-50, 0}},
        {"a share may hang over", {{1340, 1500}, {1540, 1700}}, {0.25f, 0}, {-50, 0}},
        // The hint card's corner reaches 420 in from the right and 500 up.
        {"under the docked card: out to its left", {{1200, 100}, {1300, 200}}, {}, {-280, 0}},
        {"a tall one under the card: up", {{1250, 300}, {1350, 550}}, {}, {0, 80}},
        {"half under the card: a grip out", {{950, 100}, {1150, 300}}, {}, {-60, 0}},
        {"past the bottom into the corner", {{1300, -300}, {1400, -200}}, {}, {-380, 300}},
    };
    for (const Case& c : cases) {
        const Vec2 move = Reach::Shortfall(c.box, c.overhang);
        EXPECT_NEAR(move.x, c.move.x, 0.01f) << c.what;
        EXPECT_NEAR(move.y, c.move.y, 0.01f) << c.what;
    }
    EXPECT_TRUE(Reach::CanTake({{-50, 100}, {150, 300}}));
    EXPECT_FALSE(Reach::CanTake({{-150, 100}, {50, 300}})) << "too little of it on the screen";
    EXPECT_FALSE(Reach::CanTake({{600, band - 20}, {800, band + 300}})) << "under the buttons";
    EXPECT_FALSE(Reach::CanTake({{1200, 100}, {1300, 200}})) << "under the docked card";
    EXPECT_FALSE(Reach::CanTake({{900, 100}, {1100, 300}})) << "too little of it beside the card";
    EXPECT_TRUE(Reach::CanTake({{880, 100}, {1100, 300}}));
    EXPECT_TRUE(Reach::CanTake({{1200, 400}, {1300, 700}})) << "above the card";
}

// A flower held at the foot of its stem stands high above the finger, and it is the flower that stays on the screen.
TEST_F(ReachTest, APieceGrabbedFarFromItsPivotStaysWhole)
{
    const Ref<Node> flower = AddBox(page, "flower", {}, {200, 600});
    flower->SetPivot({0.5f, 0});
    // The pivot is the foot: the right edge gives 720 - 100 = 620, and the 600 of height above the
    // foot must fit below 1560.
    const Vec2 kept = Reach::Nearest(flower, {900, 1500}, Space::Anchored);
    EXPECT_THAT(kept, IsAt(620, 1560 - 600));
    // After the quarter turn the 600 run left from the foot, from 300 to 900, so the flower moves
    // 180 left.
    flower->SetAngle(90);
    EXPECT_THAT(Reach::Nearest(flower, {900, 0}, Space::Anchored), IsAt(720, 0)) << "turned, it lies flat";
}

TEST_F(ReachTest, ABodyThatFallsOutOfTheWorldComesBackWhereItBegan)
{
    const Ref<Node> ball = AddBox(page, "ball", {0, 500}, {100, 100});
    ball->Add<Body2D>()->gravityScale = 3;
    const Ref<ReturnToReach> back = ball->Add<ReturnToReach>();
    int returns = 0;
    back->returned.Add(back, [&] { ++returns; });
    RunSeconds(3);
    EXPECT_EQ(returns, 1);
    EXPECT_LT(ball->AnchoredPosition().y, 500) << "falling again from where it began";
    EXPECT_GT(ball->AnchoredPosition().y, -1560);

    Levels().PauseLevel();
    // This is in world units, so the ball stands far below the screen, and only the pause keeps it
    // from being returned.
    ball->SetPosition(Vec2(0, -100));
    RunSeconds(2);
    EXPECT_EQ(returns, 1) << "a pause does not count";
}

} // namespace
} // namespace game
