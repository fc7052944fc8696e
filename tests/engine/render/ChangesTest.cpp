/*
 * Takes one scene through a list of changes and checks two things after each: that the areas found
 * to have changed are small enough, and that redrawing just those gives the same picture as
 * drawing everything. The steps build on each other and must run in order, since a later one
 * starts from what the earlier ones left.
 */
#include "engine/render/Changes.h"
#include "engine/render/Composer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/ui/Group.h"
#include "engine/ui/Masks.h"
#include "tests/engine/render/RenderTest.h"

#include <GLES3/gl3.h>
#include <functional>

namespace engine {
namespace {

/// A scene that changes in every way a picture can, step by step.
class ChangesTest : public RenderTest {
protected:
    const glm::ivec2 size = glm::ivec2(Screen::size) / shrink;

    ChangesTest()
    {
        AddImage(canvas, blue, {1200, 900}, {0, 900});
        const Ref<Node> strip = canvas->AddChild("strip");
        strip->SetSize({900, 300});
        strip->SetAnchoredPosition({0, -800});
        strip->Add<RectMask>();
        masked = AddImage(strip, green, {300, 300}, {-300, 0});
        small = AddImage(canvas, red, {100, 100}, {-400, 0});
        over = AddImage(canvas, white.WithAlpha(0.5f), {500, 500}, {300, 0});
        written = AddImage(canvas, white, {200, 200}, {300, 1000});
        // Four texels a side, so one written texel is a visible block; the writable copy is what a
        // later step paints on.
        written->sprite = Sprite::Of(std::make_shared<Texture>(4, 4, red));
        picture = written->MakeWritable();
    }

    // Lists what would be drawn without drawing it, so two moments can be compared.
    DrawList Compose() const
    {
        DrawList list;
        list.targetSize = size;
        list.viewport = ScreenViewport(size);
        engine::Compose(list);
        return list;
    }

    Ref<Image> masked, small, over, written;
    TexturePtr picture;
    /// What each step does, and how much of the picture it may change.
    const std::vector<std::pair<std::function<void()>, float>> steps{
        {[this] {
             small->node->SetAnchoredPosition({-350, 40});
         },
         0.01f},
        {[this] { over->color = green.WithAlpha(0.5f); }, 0.07f},
        {[this] {
             small->node->SetAnchoredPosition({250, 0});
         },
         0.01f},
        {[this] { small->node->BringToFront(); }, 0.005f},
        {[this] {
             masked->node->SetAnchoredPosition({200, 100});
         },
         0.05f},
        {[this] { masked->node->Parent()->SetAngle(10); }, 0.05f},
        {[this] { picture->SetPixel(0, 0, blue); }, 0.015f},
        {[this] {
             AddImage(canvas, blue, {100, 100}, {-500, -300});
         },
         0.005f},
        {[this] { over->node->Destroy(); }, 0.07f},
        {[this] { camera->background = red; }, 1},
    };
};

TEST_F(ChangesTest, OnlyWhatChangedIsFoundAndNothingWhenNothingDid)
{
    DrawList before = Compose();
    // Composing twice without a change in between must give equal lists.
    EXPECT_TRUE(ChangedAreas(before, Compose()).empty());
    for (const auto& [step, share] : steps) {
        step();
        RunFrames(1);
        const DrawList now = Compose();
        const std::vector<PixelRect> areas = ChangedAreas(before, now);
        float changed = 0;
        for (const PixelRect& area : areas)
            changed += float(area.width) * area.height / (size.x * size.y);
        EXPECT_FALSE(areas.empty());
        EXPECT_LE(changed, share);
        // Each step is measured against the one before it, not against the start.
        before = now;
    }
}

/// Into a framebuffer that keeps its picture, and into one that holds anything before each.
class DrawingChangesTest : public ChangesTest, public testing::WithParamInterface<bool> {};

TEST_P(DrawingChangesTest, APictureDrawnOverTheLastIsTheWholePicture)
{
    const bool keepsPicture = GetParam();
    Shoot();
    const Framebuffer window(size, true);
    // A renderer of its own, so that the whole pictures taken for comparison do not alter what it
    // remembers of the last one.
    Renderer shown;
    for (const auto& step : steps) {
        step.first();
        RunFrames(1);
        shown.Prepare(size);
        shown.DrawChanges(window.Name(), keepsPicture);
        Device::Finish();
        const TexturePtr picture = window.Read();
        Shoot();
        // Equal to the last texel, so a seam at the edge of a redrawn area fails the test.
        ASSERT_EQ(picture->Texels(), shot->Texels());
        if (!keepsPicture) {
            glBindFramebuffer(GL_FRAMEBUFFER, window.Name());
            // Yellow over everything, so whatever the next drawing wrongly takes for kept stands
            // out.
            glClearColor(1, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Framebuffers, DrawingChangesTest, testing::Bool());

} // namespace
} // namespace engine
