/*
 * Packs small made-up levels, opens them and checks what the packer made of the sheet and the
 * YAML: positions, paths, animations, colliders, sprites, cut pieces, tables and the cache. A test
 * rewrites the sheet with Draw and the level with Describe, then calls Open for a live page or
 * TryPack for the bundles alone. Sheet coordinates run down from the top left, page coordinates
 * run up from the middle of a 1440 by 3120 canvas, so a sheet point (x, y) is expected at (x -
 * 720, 1560 - y). Tests that pack several variants call ReleaseUnusedAssets before each Open,
 * because every variant is loaded under the same asset path.
 */
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "tests/tools/pack/PackTest.h"
#include "tools/pack/common/Files.h"

#include <filesystem>

namespace pack {
namespace {

using namespace engine;

// Compares x and y only, so it takes a Vec2 or a Vec3 alike; a test that cares about z checks it
// separately.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.011f && std::abs(arg.y - y) < 0.011f;
}

// The pivot of pan is its lower left corner, at (120 - 720, 1560 - 560) = (-600, 1000) on the
// page. The egg has no pivot of its own and is placed by its middle: (350, 430) on the sheet is
// (-370, 1130) on the page, or (230, 130) from pan's pivot. Many expected numbers below follow
// from these.
const std::string pan =
    "<g id='pan' data-pivot='120 560'><rect x='120' y='360' width='400' height='200' fill='#f00'/></g>"
    "<g id='egg'><rect x='300' y='400' width='100' height='60' fill='#fff'/></g>";

/// Whether the node's picture covers a point of the canvas.
bool Covers(Ref<Node> node, Vec2 point)
{
    // The point is brought into the node's own space first, so a moved or tilted piece is tested
    // where it now stands. The node must have an Image with a sprite.
    return node->Get<Image>()->sprite->Covers(Vec2(node->ToLocal(point)));
}

TEST_F(PackTest, NodesStandWhereTheyWereDrawnOrPut)
{
    // The group's shift counts towards the path: 100 + 20 puts its start at (120, 560), exactly on
    // pan's pivot, which is why the first point comes out as (0, 0).
    Draw(pan + "<defs><g transform='translate(20 0)'><path id='way' d='M100 560h50v-20'/></g></defs>");
    // Covers the ways to place a node: as drawn, by shift, by a sheet point in at, by anchor, and
    // by pos worked out in nested loops. The inner $# counts from 0, so the second turn for b
    // gives b2 at x = 100 * (1 + 1) = 200, with y = 20 from the outer loop.
    Describe(R"(children:
  - {sprite: pan, children: [{sprite: egg}, {name: shadow, sprite: egg@shadow}, {name: empty, shift: [8, -12]}]}
  - name: moved
    sprite: pan
    at: [720, 1560]
    children: [{sprite: egg}]
    ProbePage: {point: {at: egg}, points: {path: way}, other: /pan/egg}
  - {name: anchored, sprite: egg, anchor: top-left}
  - {name: veil, sprite: egg, anchor: fill}
  - for: [{n: a, y: 10}, {n: b, y: 20}]
    do: [{for: 1..2, do: {name: $n$, pos: ["${100 * ($# + 1)}", $y]}}]
)");
    const Ref<Node> page = Open();
    EXPECT_THAT(page->Size(), IsAt(1440, 3120));
    EXPECT_THAT(page->Find("pan")->Position(), IsAt(-600, 1000));
    EXPECT_THAT(page->Find("pan")->WorldRect().max, IsAt(-200, 1200));
    // The egg is drawn in one place, so it must stand there as a child, as a derived shadow and
    // under an anchor; an anchor alone moves nothing.
    for (const char* path : {"pan/egg", "pan/shadow", "anchored"})
        EXPECT_THAT(page->Find(path)->Position(), IsAt(-370, 1130)) << path;
    EXPECT_THAT(page->Find("pan/empty")->LocalPosition(), IsAt(8, -12));
    // The sheet point (720, 1560) is the middle of the page, so moved stands at (0, 0) and its egg
    // keeps only its drawn distance from pan's pivot.
    EXPECT_THAT(page->Find("moved/egg")->Position(), IsAt(230, 130));
    EXPECT_THAT(page->Find("veil")->WorldRect().min, IsAt(-720, -1560));
    EXPECT_THAT(page->Find("b2")->Position(), IsAt(200, 20));

    const Ref<ProbePage> probe = page->Find("moved")->Get<ProbePage>();
    // Points in a component's fields are measured from the node that holds the component, with y
    // up: the egg is 350 - 120 = 230 across and 560 - 430 = 130 up.
    EXPECT_THAT(probe->point, IsAt(230, 130));
    EXPECT_THAT(probe->points, testing::ElementsAre(IsAt(0, 0), IsAt(50, 0), IsAt(50, 20)));
    // A path with a leading slash starts at the page, so this finds the egg under pan and not the
    // one under moved.
    EXPECT_EQ(probe->other, page->Find("pan/egg"));
    EXPECT_EQ(page->Find("pan/shadow")->Get<Image>()->sprite->size, page->Find("pan/shadow")->Size());
}

TEST_F(PackTest, PointsSpacedAlongAPathLieEvenlyFromEndToEnd)
{
    // A straight run into a tight curve, and a closed square: flattened as drawn, the curve would bunch its points.
    Draw(pan + "<defs><path id='way' d='M100 600h300q100 0 100 100t100 100'/>"
               "<path id='square' d='M100 600h200v200h-200Z'/></defs>");
    // A count of 0 means the number of points is not checked. The square is 4 * 200 = 800 round,
    // which gives 80 points at every 10; its start is not repeated, so the last point lies one
    // step short of it, at (100, 610).
    struct Case {
        const char* path;
        Vec2 first, last;
        size_t count;
    };
    for (const Case& test : {Case{"way", {100, 600}, {600, 800}, 0}, Case{"square", {100, 600}, {100, 610}, 80}}) {
        Describe(std::string("children: [{name: probe, ProbePage: {points: {path: ") + test.path + ", every: 10}}}]");
        ReleaseUnusedAssets();
        const std::vector<Vec2> points = Open()->Find("probe")->Get<ProbePage>()->points;
        // Stops here if there are too few points, since the code below reads the first two without
        // a check.
        ASSERT_GT(points.size(), 40u) << test.path;
        if (test.count) {
            EXPECT_EQ(points.size(), test.count);
        }
        // The probe stands at the middle of the page, so this undoes the change from sheet to page
        // coordinates.
        const auto onSheet = [](Vec2 point) { return Vec2(point.x + 720, 1560 - point.y); };
        EXPECT_THAT(onSheet(points.front()), IsAt(test.first.x, test.first.y)) << test.path;
        EXPECT_THAT(onSheet(points.back()), IsAt(test.last.x, test.last.y)) << test.path;
        // The step may differ a little from the 10 asked for, so that whole steps fit the path's
        // length; what must hold closely is that all steps are equal.
        const float step = Length(points[1] - points[0]);
        EXPECT_NEAR(step, 10, 0.3f) << test.path;
        for (size_t i = 2; i < points.size(); ++i)
            ASSERT_NEAR(Length(points[i] - points[i - 1]), step, 0.05f) << test.path << " at " << i;
    }
}

TEST_F(PackTest, AnAnimatorMovesItsOwnNodeAndItsChildren)
{
    Draw(pan);
    // A key with a leading dot animates the animator's own node, and egg.x a child found by name.
    // The child's values are added to where it was placed, hence the comparison with its start.
    Describe(R"(rigs:
  fade: {animations: {out: {seconds: 1, .alpha: [1, 0], egg.x: [0, 50]}}}
children:
  - {sprite: pan, Animator: {rig: fade, animation: out}, children: [{sprite: egg}]}
)");
    const Ref<Node> pan = Open()->Find("pan");
    const Vec2 start = pan->Find("egg")->AnchoredPosition();
    // A little longer than the animation's one second, so that the end values have been reached.
    RunSeconds(1.1f);
    EXPECT_EQ(pan->Get<Image>()->color.a, 0);
    EXPECT_THAT(pan->Find("egg")->AnchoredPosition() - start, IsAt(50, 0));
}

TEST_F(PackTest, AnAnimatorInTheWorldShiftsAndTurnsNodesInSpace)
{
    Draw(pan);
    // Lengths in a world level are in hundredths: z starts at -1000 / 100 = -10 and gains 300 /
    // 100 = 3, which ends at -7. Angles are not scaled, and a turn of -90 reads back as 270.
    Describe(R"(world: true
rigs:
  swing: {animations: {round: {seconds: 1, .z: [0, 300], .angleY: [0, -90], .angleX: [0, 30]}}}
children:
  - {name: eye, pos: [0, 0, -1000], Animator: {rig: swing, animation: round}}
)");
    const Ref<Node> eye = Open()->Find("eye");
    RunSeconds(1.1f);
    EXPECT_NEAR(eye->Position().z, -7, 1e-5f);
    EXPECT_NEAR(Length(eye->Angles() - Vec3(30, 270, 0)), 0, 1e-3f);
}

TEST_F(PackTest, AWorldLevelIsInHundredthsAndHasNoRectangles)
{
    Draw(pan);
    Describe("world: true\nchildren: [{sprite: pan, z: -50, children: [{sprite: egg, size: [200, 50]}]}]");
    const Ref<Node> egg = Open()->Find("pan/egg");
    EXPECT_THAT(egg->Position(), IsAt(-3.7f, 11.3f));
    // The egg has no z of its own and takes -50 / 100 from pan.
    EXPECT_EQ(egg->Position().z, -0.5f);
    EXPECT_FALSE(egg->HasRect());
    EXPECT_THAT(egg->Get<SpriteView>()->size.value(), IsAt(2, 0.5f));
}

TEST_F(PackTest, CollidersFitTheDrawing)
{
    Draw(pan + "<defs><path id='rim' d='M120 560 520 360'/></defs>");
    // Every form must give the same bounds, pan's rectangle in hundredths: x from -6 to -2 and y
    // from 10 to 12. The offset of the explicit box leads from the pivot, a corner, to the middle,
    // half of 400 by 200. The rim runs from corner to corner, so its bounds are the whole
    // rectangle.
    for (const char* form : {"outline", "hull", "box", "capsule", "edge", "{outline: pan, friction: 1}", "{box: true}",
                             "{box: [400, 200], offset: [200, 100]}", "{edge: {path: rim}}"}) {
        Describe(std::string("world: true\nchildren: [{sprite: pan, body: static, trigger: ") + form + "}]");
        ReleaseUnusedAssets();
        const Ref<Collider2D> collider = Open()->Find("pan")->Get<Collider2D>();
        EXPECT_TRUE(collider->isTrigger);
        EXPECT_THAT(collider->Bounds().min, IsAt(-6, 10)) << form;
        EXPECT_THAT(collider->Bounds().max, IsAt(-2, 12)) << form;
    }
}

TEST_F(PackTest, ASpriteIsItsInkAndItsOutlineLeavesOutTheShadow)
{
    // The faint lower rectangle reaches from 130 to 180 and the red one from 100 to 150, so
    // together they are 100 by 80. They lie left of the canvas, which must not clip them.
    Draw("<g id='flag'><rect x='-900' y='130' width='100' height='50' opacity='.2'/>"
         "<rect x='-900' y='100' width='100' height='50' fill='#f00'/></g><rect id='other' width='500' height='400'/>");
    Describe("children: [{sprite: flag}]");
    const SpritePtr flag = Open()->Find("flag")->Get<Image>()->sprite;
    EXPECT_EQ(flag->name, "flag");
    EXPECT_THAT(flag->size, IsAt(100, 80));
    // Measured from the sprite's middle, y up: 30 above it is in the red part, 30 below it only in
    // the faint part, which counts towards the size but not towards the outline.
    EXPECT_TRUE(flag->Covers({0, 30}));
    EXPECT_FALSE(flag->Covers({0, -30}));
    const TexturePtr texels = flag->WritableCopy()->picture.texture;
    // Pixel rows count from the bottom, so row 79 is the top, red one and row 0 the faint one.
    EXPECT_EQ(texels->Pixel(0, 79), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(texels->Alpha(99, 0), 0.2f, 0.01f);
}

TEST_F(PackTest, CutPiecesFillTheirPictureAndScatterWithoutTouching)
{
    // Each pattern yields six pieces, and the loop makes two nodes of each: even children stay
    // where they were cut, odd ones are scattered, twelve in all.
    for (const std::string pattern : {"jigsaw 3 2", "shards 6", "tiles 6 1"}) {
        Draw("<defs><rect id='whole' x='720' y='1160' width='600' height='400'/></defs>"
             "<g id='tray' data-box='0 1560 900 800'/><g id='piece' data-cut='#whole' data-into='" +
             pattern + "'/>");
        Describe("children:\n  - {for: piece*, do: [{sprite: $}, {sprite: $, scatter: {in: tray, tilt: 10}}]}");
        ReleaseUnusedAssets();
        const Ref<Node> page = Open();
        ASSERT_EQ(page->RawChildren().size(), 12u);
        const auto countAt = [&](Vec2 point, int first) {
            int count = 0;
            for (int i = first; i < 12; i += 2)
                count += Covers(&*page->RawChildren()[i], point);
            return count;
        };
        int misfits = 0;
        // Samples a grid of 140 by 130 points. The picture covers x 0 to 600 and y 0 to 400, where
        // exactly one unscattered piece should lie, and none outside; the few misfits allowed are
        // for points on the seams.
        for (float y = -895; y < 400; y += 10) {
            for (float x = -795; x < 600; x += 10) {
                misfits += countAt({x, y}, 0) != (x > 0 && y > 0);
                // A scattered piece may overlap no other and may not leave the tray, whose box
                // becomes x -720 to 180 and y -800 to 0.
                ASSERT_LE(countAt({x, y}, 1), int(x > -720 && x < 180 && y > -800 && y < 0)) << pattern;
            }
        }
        EXPECT_LT(misfits, 60) << pattern;
        // Open adds a new canvas for each call and removes none, so the page of this pattern is
        // taken down before the next.
        page->Destroy();
        RunFrames(1);
    }
}

// The docked hint card covers the screen's lower right corner, 420 across and 500 up: nothing is scattered there.
TEST_F(PackTest, NothingIsScatteredUnderTheDockedHintCard)
{
    // On the page the tray spans x -20 to 720 and y -1560 to -840, so it contains the card's whole
    // corner, x 300 to 720 and y -1560 to -1060. Pieces would land there if the tray alone set the
    // limits.
    Draw("<defs><rect id='whole' x='100' y='300' width='600' height='400'/></defs>"
         "<g id='tray' data-box='700 2400 740 720'/><g id='piece' data-cut='#whole' data-into='tiles 2 2'/>");
    Describe("children:\n  - {for: piece*, do: [{sprite: $, scatter: {in: tray}}]}");
    const Ref<Node> page = Open();
    ASSERT_EQ(page->RawChildren().size(), 4u);
    // The corner around the page's middle, y up.
    for (float y = -1555; y < -1065; y += 10)
        for (float x = 305; x < 720; x += 10)
            for (const auto& piece : page->RawChildren())
                ASSERT_FALSE(Covers(&*piece, {x, y})) << piece->name << " at " << x << ", " << y;
}

TEST_F(PackTest, TablesNameTheLevelsIconAndHintFrames)
{
    // Both frames are empty groups: unlike an ordinary sprite, a hint frame may draw nothing.
    // Their number appears as the 2 in tipsProbePage_2 below.
    Draw("<g id='hint' transform='translate(1600 400)'/><g id='hint2' transform='translate(1600 400)'/>");
    Describe("hint: {touches: 40, seconds: 45}");
    Write("assets/language.yaml", "简体中文: {/font: WenKai}");
    ASSERT_EQ(TryPack(), "");
    EXPECT_EQ(ReadText("configfile/check"),
              R"({"100001":{"Id":100001,"Name":"试验","Icon":"icon_ProbePage","Page":"ProbePage","UI":true}})");
    EXPECT_EQ(ReadText("configfile/tishitiaojian"), "1,tipsProbePage_2,40,45,10");
    EXPECT_EQ(ReadText("configfile/NewLocalization"), R"({"简体中文":{"/font":"WenKai"}})");
    EXPECT_TRUE(LoadAsset<Sprite>("atles/ui/page/tipsSprites/tipsProbePage_02"));
    EXPECT_THAT(LoadAsset<Sprite>("atles/ui/icon/icon_ProbePage")->picture.texture->Size(), IsAt(300, 300));
}

TEST_F(PackTest, ABuiltInTemplateNeedsNoBundle)
{
    Write("shell/logo/art.svg", "<svg viewBox='0 0 1440 3120'>" + pan + "</svg>");
    Write("shell/logo/logo.yaml", "template: builtin/Logo\nchildren: [{sprite: egg}]");
    ASSERT_EQ(TryPack(), "");
    // With these outputs gone, the template and its sprite must load without them.
    for (const char* file : {"/atles", "/prefabs", "/StreamingAssets"})
        std::filesystem::remove(options.output + file);
    EXPECT_TRUE(LoadAsset<Template>("builtin/Logo")->Create(root)->Find("egg")->Get<Image>()->sprite);
}

TEST_F(PackTest, TheCacheFollowsSharedDefinitionsAndSurvivesDamage)
{
    // Changes only the shared definitions, packs and returns the bytes of the atlas. It uses
    // EXPECT because ASSERT cannot stand in a function that returns a value.
    const auto atlasWith = [&](const std::string& colour) {
        Write("assets/art/defs.svg", "<svg><rect id='shared' width='9' height='9' fill='" + colour + "'/></svg>");
        EXPECT_EQ(TryPack(), "");
        return ReadFile(options.output + "/atles");
    };
    // The level's own sheet stays the same from here on, so a stale cache entry would show up as
    // an unchanged atlas.
    Draw("<use id='a' href='#shared'/>");
    const std::string red = atlasWith("red");
    EXPECT_NE(atlasWith("blue"), red);
    EXPECT_EQ(atlasWith("red"), red);
    // Cuts the last byte off every cache entry; the next pack must notice and still produce the
    // same atlas.
    for (const auto& entry : std::filesystem::directory_iterator(options.cache))
        std::filesystem::resize_file(entry, entry.file_size() - 1);
    EXPECT_EQ(atlasWith("red"), red);
}

} // namespace
} // namespace pack
