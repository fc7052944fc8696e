/*
 * Draws small scenes offscreen and checks single points of the picture, often together with what a
 * pointer would hit there. Points are given in canvas units from the middle of the screen, with y
 * upwards, for colours and hits alike, so the two can be compared directly. A change to the scene
 * shows in the picture after the next shot, while hits are asked of the scene as it stands.
 * Expected colours rely on a black background.
 */
#include "engine/effects/Line.h"
#include "engine/render/SpriteView.h"
#include "engine/render/VisibilityWatch.h"
#include "engine/ui/Group.h"
#include "engine/ui/Masks.h"
#include "engine/ui/Picking.h"
#include "tests/engine/render/RenderTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A white disc, 400 across.
SpritePtr Disc()
{
    const auto texture = std::make_shared<Texture>(400, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            texture->SetPixel(x, y, white.WithAlpha(Distance(Vec2(x, y), Vec2(200)) < 200));
    return Sprite::Of(texture);
}

std::vector<Ref<Graphic>> HitsAt(float x, float y)
{
    return GraphicsAt(Screen::size / 2.f + Vec2(x, y));
}

TEST_F(RenderTest, CanvasAndWorldSortTogetherAndPickingAgrees)
{
    const auto first = AddImage(canvas, red, {400, 400});
    const auto second = AddImage(canvas, green, {400, 400});
    const auto sprite = root->AddChild("sprite")->Add<SpriteView>();
    sprite->sprite = Disc();
    sprite->color = blue;
    // Larger z is further from the camera: at 1 the sprite is behind the canvas, at -1 in front of
    // it.
    sprite->node->SetZ(1);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(green));
    // The uppermost comes first. The sprite is not among the hits, here or later, even when it is
    // what is seen.
    EXPECT_THAT(HitsAt(0, 0), ElementsAre(second, first));

    sprite->node->SetZ(-1);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(blue));
    EXPECT_THAT(At(180, 180), Looks(green));

    // An order of its own lifts the image over its sibling and also over the sprite, though that
    // is nearer.
    first->node->Add<Sorting>()->order = 1;
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(red));
    EXPECT_THAT(HitsAt(0, 0), ElementsAre(first, second));

    // The layer outweighs the order, so the sprite is on top again.
    sprite->node->Add<Sorting>()->layer = SortingLayer::Top;
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(blue));
}

TEST_F(RenderTest, ALineThroughWorldPointsPassesInFrontOfOrBehindTheCanvasByTheirDepth)
{
    const auto backdrop = AddImage(canvas, blue, {1400, 1400});
    backdrop->node->Add<Sorting>()->order = -1;
    const auto picture = AddImage(canvas, red, {400, 400});
    // Listed after the picture, and standing on the canvas: only the depth of its points can put it behind.
    const auto line = canvas->AddChild("line")->Add<Line>();
    line->color = green;
    line->width = 60;
    const auto across = [&](float z) {
        line->points = {picture->node->ToWorld(Vec3(-600, 0, 0)), picture->node->ToWorld(Vec3(600, 0, 0))};
        // The points are in world space, so their depth is set apart from the canvas they were
        // measured on.
        for (Vec3& point : line->points)
            point.z = z;
    };

    across(-2.5f);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(green));

    across(2.5f);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(red));
    EXPECT_THAT(At(300, 0), Looks(green)) << "behind the picture, but over what is sorted below the canvas";
    EXPECT_THAT(At(0, 400), Looks(blue));
}

TEST_F(RenderTest, GroupsFadeAndLetThePointerThroughAndOddScalesAreHarmless)
{
    const auto group = canvas->AddChild("group")->Add<Group>();
    const auto image = AddImage(group->node, red, {200, 200}, {300, 0});
    group->alpha = 0.5f;
    // Mirrors the group about the middle, so the image at 300 is seen, and must be hit, at -300.
    group->node->SetScale(Vec2(-1, 1));
    Shoot();
    EXPECT_THAT(At(-300, 0), Looks(Color{0.5f, 0, 0}));
    EXPECT_THAT(HitsAt(-300, 0), ElementsAre(image));

    group->blocksRays = false;
    EXPECT_THAT(HitsAt(-300, 0), IsEmpty());
    group->blocksRays = true;
    // A scale of 0 cannot be inverted, which finding the pointer's place in the node would need.
    group->node->SetScale(0);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(black));
    EXPECT_THAT(HitsAt(0, 0), IsEmpty());
}

TEST_F(RenderTest, NestedMasksLimitDrawingAndPickingUntilASortingLiftsTheNodeOut)
{
    const Ref<Node> strip = canvas->AddChild("strip");
    strip->SetSize({1000, 200});
    strip->Add<RectMask>();
    const auto disc = AddImage(strip, green, {400, 400});
    disc->sprite = Disc();
    disc->catchesPointer = false;
    // The disc cuts its children without being seen, so where the content does not reach there is
    // black.
    disc->node->Add<ShapeMask>()->showGraphic = false;
    const auto content = AddImage(disc->node, red, {1000, 1000}, {500, 0});

    Shoot();
    // The content begins at x = 0 and shows where the strip, 100 up and down, and the disc of
    // radius 200 overlap. (-100, 0) is left of it, (195, 90) is 215 from the middle and so outside
    // the disc, and (20, 150) is above the strip.
    EXPECT_THAT(At(150, 0), Looks(red));
    EXPECT_THAT(At(-100, 0), Looks(black));
    EXPECT_THAT(At(195, 90), Looks(black));
    EXPECT_THAT(At(20, 150), Looks(black));
    EXPECT_THAT(HitsAt(150, 0), ElementsAre(content));
    EXPECT_THAT(HitsAt(20, 150), IsEmpty());

    strip->SetAngle(45);
    Shoot();
    // Turned by 45°, this point is 156 along the strip and on its axis. (0, 180) is 127 along but
    // 127 off the axis, outside the strip, and (180, 180) is 255 along, outside the disc.
    EXPECT_THAT(At(110, 110), Looks(red));
    EXPECT_THAT(At(0, 180), Looks(black));
    EXPECT_THAT(At(180, 180), Looks(black));

    content->node->Add<Sorting>();
    Shoot();
    // The same point as before, now red, because the content has left both masks.
    EXPECT_THAT(At(0, 180), Looks(red));
}

TEST_F(RenderTest, FillsShowTheirShare)
{
    struct Case {
        Fill fill;
        Side origin;
        bool clockwise;
        float amount;
        /// Upper right, lower right, lower left, upper left.
        std::string quarters;
    };
    const auto image = AddImage(canvas, white, {800, 400});
    // A quarter counts as filled if its middle is. From the top, 0.3 of 400 is 120 and reaches
    // down to y = 80, past the samples at 100; from the right, 0.2 of 800 is 160 and stops at x =
    // 240, short of those at 200. Radial fills start at the origin's side: a quarter clockwise
    // from the top is the upper right.
    for (const Case& one : std::vector<Case>{{Fill::Linear, Side::Left, true, 0.5f, "..##"},
                                             {Fill::Linear, Side::Top, true, 0.3f, "#..#"},
                                             {Fill::Linear, Side::Right, true, 0.2f, "...."},
                                             {Fill::Radial, Side::Top, true, 0.25f, "#..."},
                                             {Fill::Radial, Side::Top, false, 0.75f, ".###"},
                                             {Fill::Radial, Side::Bottom, true, 0.5f, "..##"}}) {
        std::tie(image->fill, image->fillOrigin, image->clockwise, image->fillAmount) =
            std::tie(one.fill, one.origin, one.clockwise, one.amount);
        Shoot();
        std::string seen;
        for (Vec2 quarter : {Vec2(200, 100), {200, -100}, {-200, -100}, {-200, 100}})
            seen += At(quarter.x, quarter.y).r > 0.5f ? '#' : '.';
        EXPECT_EQ(seen, one.quarters);
    }
}

TEST_F(RenderTest, SlicesKeepTheirCornersAndOutlinesShapeTheHit)
{
    const auto image = AddImage(canvas, white, {1200, 800});
    image->sprite = Disc();
    image->sprite->border = Vec4(190);
    Shoot();
    // The corner keeps its size, an arc of 200 about (-400, 200): this point is 170 from there and
    // the next 255. Were the disc stretched over the whole image, both would be black.
    EXPECT_THAT(At(-520, 320), Looks(white));
    EXPECT_THAT(At(-580, 380), Looks(black));

    image->sliced = false;
    image->hitShape = true;
    // A triangle in the sprite's own units, stretched here by 3 across and 2 up, with its slanting
    // edge through the middle.
    image->sprite->outline = {{{-200, -200}, {200, -200}, {-200, 200}}};
    EXPECT_THAT(HitsAt(-300, -100), ElementsAre(image));
    EXPECT_THAT(HitsAt(90, 60), IsEmpty());
    image->hitPadding = 50;
    // (90, 60) is (30, 30) in the sprite's units, about 42 from the slanting edge and so within a
    // padding of 50 there.
    EXPECT_THAT(HitsAt(90, 60), ElementsAre(image));
}

TEST_F(RenderTest, WritesToACopyShowAndAStillPictureIsKnownAsSuch)
{
    const auto image = AddImage(canvas, white, {400, 400});
    const SpritePtr original = image->sprite = Sprite::Of(std::make_shared<Texture>(4, 4, red));
    const TexturePtr copy = image->MakeWritable();
    Shoot();
    const glm::ivec2 size = shot->Size();
    RunFrames(1);
    // False says that nothing has changed since the last picture of this size.
    EXPECT_FALSE(renderer.Prepare(size));

    // Row 0 is at the bottom and a texel is 100 units wide, so this is the lower right corner, and
    // the cleared one is the upper left.
    copy->SetPixel(3, 0, green);
    copy->SetAlpha(0, 3, 0);
    EXPECT_TRUE(renderer.Prepare(size));
    Shoot();
    EXPECT_THAT(At(180, -180), Looks(green));
    EXPECT_THAT(At(-180, 180), Looks(black));
    // The writes went to the copy; others who use the sprite still see red.
    EXPECT_EQ(original->picture.texture->Pixel(3, 0), red);

    // The lower right quarter of the image, with pixel (0, 0) at its lower left.
    const TexturePtr photo = ReadScreen({Screen::size / 2.f - Vec2(0, 200), Screen::size / 2.f + Vec2(200, 0)});
    EXPECT_EQ(photo->Size(), Vec2(200));
    EXPECT_THAT(photo->Pixel(190, 10), Looks(green));
    EXPECT_THAT(photo->Pixel(10, 190), Looks(red));
    // Centred on the corner of the screen: the part inside is opaque black, the part beyond it
    // clear.
    const TexturePtr edge = ReadScreen({Screen::size - Vec2(100), Screen::size + Vec2(100)});
    EXPECT_THAT(edge->Pixel(50, 50), Looks(black));
    EXPECT_EQ(edge->Alpha(150, 150), 0);
    EXPECT_EQ(ReadScreen({Screen::size + Vec2(10), Screen::size + Vec2(20)})->Alpha(5, 5), 0);

    // Out of sight long enough to lose its copy on the card, it shows again with what was written meanwhile.
    image->node->SetActive(false);
    for (int frame = 0; frame < 80; ++frame)
        renderer.DrawOffscreen({8, 8});
    copy->SetPixel(0, 0, blue);
    image->node->SetActive(true);
    Shoot();
    EXPECT_THAT(At(-180, -180), Looks(blue));
    EXPECT_THAT(At(180, -180), Looks(green));
}

TEST_F(RenderTest, OneSheetIsOneCallAndWhatAnOpaqueScreenHidesIsNotDrawn)
{
    const SpritePtr disc = Disc();
    for (int count = 0; count < 10; ++count)
        AddImage(canvas, red, {100, 100})->sprite = disc;
    // Moved up by 40, it leaves a strip open at the bottom, so the discs under it may not be
    // skipped: one call for them, one for the cover.
    const auto cover = AddImage(canvas, green, Screen::size, {0, 40});
    Shoot();
    EXPECT_EQ(renderer.DrawCalls(), 2);
    EXPECT_THAT(At(0, -1550), Looks(black));

    cover->node->SetAnchoredPosition({});
    // Wider than the screen's shape, so the picture begins about 120 pixels in, between the two
    // points looked at below.
    shot = renderer.Capture({600, 780});
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_THAT(shot->Pixel(125, 400), Looks(green));
    EXPECT_THAT(shot->Pixel(115, 400), testing::Not(Looks(green)));
}

TEST_F(RenderTest, EachMaterialGivesItsOwnInputsToAShader)
{
    const auto shader = std::make_shared<Shader>(R"(
        uniform float _Edge;
        uniform vec4 _Ink;
        #ifdef FRAGMENT
        vec4 Shade(vec2 uv) { return uv.x < _Edge ? _Ink : Picture(uv); }
        #endif
    )");
    for (float y : {300.f, -300.f}) {
        Material& material = AddImage(canvas, white, {400, 400}, {0, y})->material;
        material.shader = shader;
        // Draws half the image's size further on each side, where uv runs below 0 and above 1.
        material.margin = 0.5f;
        material.Set("_Ink", green);
        // The lower image leaves this unset, and must get 0 rather than the 0.5 of the other
        // material with the same shader.
        if (y > 0)
            material.Set("_Edge", 0.5f);
        EXPECT_EQ(material.ColorOf("_Ink"), green);
    }
    Shoot();
    EXPECT_THAT(At(-100, 300), Looks(green));
    EXPECT_THAT(At(-100, -300), Looks(white));
    // In the left margin uv.x is -0.25, less than an edge of 0, so the ink shows; in the right one
    // the picture has nothing to give.
    EXPECT_THAT(At(-300, -300), Looks(green));
    EXPECT_THAT(At(300, -300), Looks(black));
}

TEST_F(RenderTest, APagesCameraShowsTheWorldWhileCanvasesFollowTheMainOne)
{
    camera->SetSize(10);
    // The size is half the height of the view, and the canvas takes it over at once.
    EXPECT_NEAR(canvas->WorldRect().max.y, 10, 1e-4f);
    EXPECT_NEAR(camera->ScreenToWorld(Screen::size).y, 10, 1e-4f);

    const auto own = root->AddChild("camera")->Add<Camera>();
    own->fieldOfView = 60;
    own->node->SetPosition(Vec3(3, 8, -20));
    own->node->SetAngles({20, 0, 0});
    const auto sprite = root->AddChild("sprite")->Add<SpriteView>();
    sprite->sprite = Disc();
    sprite->color = red;
    sprite->node->SetPosition(Vec3(6, -5, 0));
    int vanishings = 0;
    sprite->node->Add<VisibilityWatch>()->becameInvisible.Add(sprite, [&] { ++vanishings; });
    EXPECT_EQ(Camera::Of(sprite->node), own);
    EXPECT_EQ(Camera::Of(canvas), camera);

    const Vec2 seenAt = own->WorldToScreen(sprite->node->Position());
    // The way back from the screen ends on the plane z = 0, where the sprite stands, so it returns
    // the sprite's x and y even through a tilted camera.
    EXPECT_LT(Distance(own->ScreenToWorld(seenAt), {6, -5}), 1e-3f);
    Shoot();
    EXPECT_THAT(shot->Pixel(seenAt.x / shrink, seenAt.y / shrink), Looks(red));

    RunFrames(2);
    EXPECT_EQ(vanishings, 0);
    // Behind the page's camera, which is at z = -20. Two frames follow, so a notice given in each
    // of them would count twice.
    sprite->node->SetZ(-40);
    RunFrames(2);
    EXPECT_EQ(vanishings, 1);
}

} // namespace
} // namespace engine
