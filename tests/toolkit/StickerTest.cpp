/*
 * Peels a sticker with a simulated finger and checks its fold, its flight and the line of a free
 * fold. With IsReal set, the pull divided by the sticker's size gives the ratio; otherwise the
 * ratio advances by fixed steps while the finger moves. The ratio outlasts a release, so later
 * drags build on earlier ones unless the direction flips. Leftward peels count positive and
 * rightward ones negative.
 */
#include "engine/ui/Image.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/peel/FoldPeel.h"
#include "toolkit/peel/StickerComponent.h"

namespace game {
namespace {

using Direction = StickerComponent::StickerDirection;

/// A sticker 200 wide and 100 high in the middle of the screen.
class StickerTest : public ToolkitTest {
protected:
    StickerTest()
    {
        const Ref<Node> node = AddBox(page, "sticker", {}, {200, 100});
        AddBox(node, "mainImage", {}, {200, 100});
        AddBox(node, "backImage", {200, 0}, {200, 100});
        sticker = node->Add<StickerComponent>();
        sticker->IsReal = true;
        sticker->OnComplete.Add(sticker, [this] { ++flights; });
    }

    float Face() const { return sticker->mainImage->fillAmount; }
    float Back() const { return sticker->backImage->fillAmount; }
    Vec2 BackAt() const { return sticker->backImage->node->AnchoredPosition(); }

    Ref<StickerComponent> sticker;
    int flights = 0;
};

TEST_F(StickerTest, TheFoldFollowsTheFingerAndComesBackWithIt)
{
    finger.Press({90, 0});
    // A pull of 100 over a width of 200 is 0.5, and the back travels twice the pull, from 200 to
    // 0.
    finger.MoveTo({-10, 0});
    EXPECT_FLOAT_EQ(sticker->Ratio(), 0.5f);
    EXPECT_FLOAT_EQ(Face(), 0.5f);
    EXPECT_FLOAT_EQ(Back(), 0.5f);
    EXPECT_THAT(BackAt(), IsAt(0, 0));
    finger.MoveTo({50, 0});
    EXPECT_FLOAT_EQ(sticker->Ratio(), 0.2f);
    finger.Release();

    // Without a way back, moving towards the press counts for nothing.
    sticker->AllowReturn = false;
    finger.Press({90, 0});
    // The 0.2 left from the first drag plus 60 / 200 makes 0.5, and the step back to 70 takes
    // nothing away.
    finger.MoveTo({30, 0});
    finger.MoveTo({70, 0});
    EXPECT_FLOAT_EQ(sticker->Ratio(), 0.5f);
    finger.Release();
    EXPECT_EQ(sticker->curDirection, Direction::Left);
}

TEST_F(StickerTest, AGrabOnTheOtherHalfPeelsFromThatEdge)
{
    finger.Drag({90, 0}, {40, 0});
    finger.Press({-90, 0});
    // An upright move is no pull to the right, but it is enough to turn the sticker over and drop
    // the 0.25 peeled before.
    finger.MoveTo({-90, 15}, 1);
    EXPECT_EQ(sticker->curDirection, Direction::Right);
    EXPECT_EQ(sticker->Ratio(), 0);
    EXPECT_EQ(sticker->mainImage->fillOrigin, Side::Right);
    EXPECT_THAT(BackAt(), IsAt(-200, 0));
    finger.MoveTo({10, 15});
    EXPECT_FLOAT_EQ(sticker->Ratio(), -0.5f);
    EXPECT_FLOAT_EQ(Back(), 0.5f);
    EXPECT_THAT(BackAt(), IsAt(0, 0));
    finger.Release();

    // A sticker that peels upwards turns over only on its upper half.
    sticker->curDirection = Direction::Up;
    finger.Drag({-90, -20}, {-70, -20}, 2);
    EXPECT_EQ(sticker->curDirection, Direction::Up);
    finger.Drag({-90, 20}, {-70, 20}, 2);
    EXPECT_EQ(sticker->curDirection, Direction::Down);
}

TEST_F(StickerTest, PastTheThresholdItFliesOffOnce)
{
    int warnings = 0;
    sticker->OnWillWin.Add(sticker, [&] { ++warnings; });
    finger.Press({90, 0});
    finger.MoveTo({-70, 0});
    EXPECT_FLOAT_EQ(sticker->Ratio(), 0.8f);
    EXPECT_FALSE(sticker->allowWin);
    // A ratio of 0.8 is not enough; the moves after it and the release together must give one
    // warning and one flight.
    finger.MoveTo({-90, 0});
    finger.MoveTo({-100, 0});
    finger.Release();
    RunSeconds(0.6f);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(flights, 1);
    EXPECT_THAT(sticker->node->AnchoredPosition(), IsAt(-1440, 0));
}

TEST_F(StickerTest, ATimedPeelAdvancesWhileTheFingerMoves)
{
    sticker->IsReal = false;
    sticker->speed = 2;
    sticker->curDirection = Direction::Down;
    finger.Drag({0, 20}, {0, 0}, 2);
    EXPECT_EQ(sticker->curDirection, Direction::Down) << "the upper half keeps a downward fold";
    const float before = sticker->Ratio();
    EXPECT_GT(before, 0);
    finger.Press({0, 20});
    finger.MoveTo({0, -20}, 12);
    // One step is the speed over 120. The gain must be a whole number of steps, whatever distance
    // the finger covered.
    const float step = 2.f / 120;
    const float events = (sticker->Ratio() - before) / step;
    EXPECT_NEAR(events, std::round(events), 1e-3);
    EXPECT_GE(events, 9);
    // Sideways motion on a vertical sticker takes the peel back.
    const float peeled = sticker->Ratio();
    finger.MoveTo({30, -20}, 3);
    EXPECT_NEAR(sticker->Ratio(), peeled - 3 * step, 1e-4);
    finger.Release();
}

TEST_F(StickerTest, AFoldLineBisectsTheCornerAndItsPull)
{
    // On a square sheet, from the bottom left corner pulled by (60, 120): through the middle, at u 0.15 and v 0.3.
    const Ref<Node> sheet = AddBox(page, "sheet", {300, 0}, {200, 200});
    // The pull has slope 2, so its bisector has slope -0.5, and through (0.15, 0.3) it meets u 0
    // at 0.3 + 0.075 = 0.375.
    const FoldLine line = FoldLine::Between(sheet, sheet->ToWorld(Vec2(-100, -100)), sheet->ToWorld(Vec2(-40, 20)));
    EXPECT_NEAR(line.k, -0.5f, 1e-4);
    EXPECT_NEAR(line.b, 0.3f + 0.5f * 0.15f, 1e-4);
}

} // namespace
} // namespace game
