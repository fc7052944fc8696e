/*
 * Rubs pictures of known size and alpha with the test finger and compares what the masks report
 * with the texels that are really clear. The masks work on a picture's own texture, so the tests
 * read the texture back from the image after the strokes. Short waits after the last stroke let a
 * finished picture disappear. Expected numbers follow from one texel being one canvas unit.
 */
#include "engine/ui/RawImage.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/erase/EraseMask.h"
#include "toolkit/erase/EraseTransparentMask.h"

namespace game {
namespace {

/// A picture of one alpha, as large as it is drawn.
Ref<RawImage> AddPicture(Ref<Node> parent, Vec2 at, int size, std::uint8_t alpha)
{
    const Ref<Node> picture = parent->AddChild("picture");
    // One texel per canvas unit, so finger positions can be turned into texels directly: a picture
    // of 100 in the middle spans -50 to 50.
    picture->SetSize(Vec2(size));
    picture->SetAnchoredPosition(at);
    const Ref<RawImage> image = picture->Add<RawImage>();
    image->texture = std::make_shared<Texture>(size, size, std::vector<Texel>(size * size, Texel{alpha, 0, 0, alpha}));
    return image;
}

int CountClear(const Texture& texture)
{
    return std::ranges::count_if(texture.Texels(), [](const Texel& texel) { return texel.a == 0; });
}

class EraseTest : public ToolkitTest {
protected:
    /// What a mask tells its listeners, in order.
    std::string heard;
};

TEST_F(EraseTest, AMaskReportsItsProgressFromTheFirstTouchInsideAndEndsOnce)
{
    const Ref<RawImage> image = AddPicture(page, {}, 100, 255);
    const Ref<EraseTransparentMask> mask = image->node->Add<EraseTransparentMask>();
    mask->OnBeginEraseFunc.Add(mask, [&] { heard += "begin "; });
    mask->OnEraseFunc.Add(mask, [&](float ratio) { heard += ratio == 0 ? "0 " : "some "; });
    mask->OnEndEraseFunc.Add(mask, [&] { heard += "end"; });
    // Kept to show that the mask erases a copy: after the first touch the image has another
    // texture, and this one has lost nothing.
    const TexturePtr source = image->texture;
    RunFrames(1);

    // Outside the picture, which ends at 50, so not even the begin is heard.
    finger.Tap({300, 0});
    EXPECT_EQ(heard, "");
    finger.Tap({});
    // The ratio is still 0 because a single tap only thins an opaque picture and leaves no texel
    // fully clear.
    EXPECT_EQ(heard, "begin 0 ");
    EXPECT_NE(image->texture, source);
    EXPECT_EQ(CountClear(*source), 0) << "the source stays whole";

    Levels().PauseLevel();
    finger.Drag({-50, 0}, {50, 0});
    EXPECT_EQ(CountClear(*image->texture), 0);
    Levels().ResumeLevel();

    // Rubbing back and forth clears everything, and then the picture goes.
    for (int stroke = 0; stroke < 6; ++stroke)
        for (float y : {-40.f, -10.f, 20.f, 45.f})
            finger.Drag({-45, y}, {45, y}, 12);
    RunSeconds(0.5f);
    EXPECT_TRUE(mask->isComplate);
    EXPECT_FALSE(image->node->IsActive());
    EXPECT_TRUE(heard.starts_with("begin 0 some ")) << heard;
    EXPECT_TRUE(heard.ends_with("some end")) << heard;
}

TEST_F(EraseTest, EveryTexelThatIsStoredClearIsCountedOnce)
{
    // At half alpha a stamp takes a value that rounds to a clear texel although the difference is not quite 0.
    for (const std::uint8_t alpha : {std::uint8_t{128}, std::uint8_t{255}, std::uint8_t{100}}) {
        const Ref<RawImage> image = AddPicture(page, {}, 40, alpha);
        const Ref<EraseTransparentMask> mask = image->node->Add<EraseTransparentMask>();
        // A square stamp reaches the corners too, so taps in the middle are enough to clear the
        // whole picture of 40 by 40.
        mask->isCircle = false;
        RunFrames(1);
        int taps = 0;
        // The limit of 4 taps keeps a mask that never completes from hanging the test.
        while (!mask->isComplate && taps < 4) {
            finger.Tap({});
            ++taps;
            if (!mask->isComplate) {
                EXPECT_FLOAT_EQ(mask->Ratio(), CountClear(*image->texture) / 1600.f) << int(alpha);
            }
            RunSeconds(0.3f);
        }
        EXPECT_TRUE(mask->isComplate) << int(alpha);
        // A stamp takes at least about half of full alpha but not all of it: 255 needs two, while
        // 128 and 100 are gone after one.
        EXPECT_EQ(taps, alpha == 255 ? 2 : 1) << int(alpha);
        // A texel that was already clear is not counted again.
        image->node->SetActive(true);
        finger.Tap({});
        EXPECT_FLOAT_EQ(mask->Ratio(), 1);
        // Destroyed at once, or this picture would lie in the same place as the next one and could
        // catch its taps.
        image->node->DestroyNow();
    }
}

TEST_F(EraseTest, APictureWithNothingVisibleEndsAtTheFirstTouch)
{
    const Ref<EraseTransparentMask> mask = AddPicture(page, {}, 60, 0)->node->Add<EraseTransparentMask>();
    RunFrames(1);
    // There is no visible texel to measure progress against, so a single touch has to complete the
    // mask.
    finger.Tap({});
    EXPECT_TRUE(mask->isComplate);
}

TEST_F(EraseTest, TheBrushStaysInsideThePictureAtItsEdge)
{
    const Ref<RawImage> image = AddPicture(page, {}, 50, 255);
    const Ref<EraseTransparentMask> mask = image->node->Add<EraseTransparentMask>();
    mask->brushSize = {10, 10};
    RunFrames(1);
    // The picture spans -25 to 25, so this is texel (49, 49), the last one, and half of the brush
    // hangs over the edge. Two taps are needed because the picture is opaque.
    finger.Tap({24, 24});
    finger.Tap({24, 24});
    const Texture& texels = *image->texture;
    EXPECT_EQ(texels.Alpha(49, 49), 0);
    EXPECT_EQ(texels.Alpha(30, 30), 1) << "beyond the brush";
    // The ratio times 50 * 50 texels gives back the count. Adding 0.5 rounds it, since a product
    // just under 36 would otherwise be cut to 35.
    EXPECT_EQ(CountClear(texels), static_cast<int>(mask->Ratio() * 2500 + 0.5f));
}

TEST_F(EraseTest, ClearingMasksFinishAtTheirRateAndPaintLeavesFaintTexels)
{
    const Ref<RawImage> rubbed = AddPicture(page, {-400, 0}, 200, 255);
    const Ref<EraseMask> smear = rubbed->node->Add<SmearEraseMask>();
    smear->eraserStartEvent.Add(smear, [&] { heard += "start "; });
    smear->eraserEndEvent.Add(smear, [&] { heard += "end "; });
    finger.Tap({-400, 0});
    EXPECT_EQ(heard, "start ");
    EXPECT_TRUE(smear->isStartEraser);
    // Five strokes, 40 apart, run across the full width of the picture, from -500 to -300.
    for (float y : {-80.f, -40.f, 0.f, 40.f, 80.f})
        finger.Drag({-500, y}, {-300, y}, 4);
    RunSeconds(0.3f);
    EXPECT_EQ(heard, "start end ");
    EXPECT_FALSE(rubbed->node->IsActive());

    // Paint takes nothing fainter than 0.3, so a picture that is mostly faint is never done.
    const Ref<RawImage> faint = AddPicture(page, {400, 0}, 200, 70);
    const Ref<EraseMask> paint = faint->node->Add<PaintingEraseMask>();
    // An alpha of 70 is 70 / 255, about 0.27, so it lies under the limit of 0.3. The strokes start
    // the erasing but clear no texel and never end it.
    for (float y : {-80.f, -40.f, 0.f, 40.f, 80.f})
        finger.Drag({310, y}, {490, y}, 4);
    RunSeconds(0.3f);
    EXPECT_TRUE(paint->isStartEraser);
    EXPECT_FALSE(paint->isEndEraser);
    EXPECT_EQ(CountClear(*faint->texture), 0);
}

TEST_F(EraseTest, AFastStrokeIsJoinedByACurve)
{
    const Ref<RawImage> image = AddPicture(page, {}, 400, 255);
    image->node->Add<EraseMask>()->brushSize = 10;
    finger.Press({-150, 0});
    finger.MoveTo({-140, 0}, 1);
    // 190 units in a single frame, so the places between are cleared only if the mask fills them
    // in itself.
    finger.MoveTo({50, 0}, 1);
    finger.Release();
    // A band of round stamps along the 190 texels, where the stamps at the ends alone would clear about 630.
    EXPECT_GT(CountClear(*image->texture), 2500);
}

} // namespace
} // namespace game
