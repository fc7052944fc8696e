/*
 * Runs the visual effects for set times and checks the state they leave in nodes, text corners and
 * meshes. Most checks come in pairs, one while the effect is under way and one after it has
 * settled or repeated, so the lengths of the waits are part of each test.
 */
#include "engine/render/MeshView.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/effects/DynamicFont.h"
#include "toolkit/effects/LauncherComponent.h"
#include "toolkit/effects/RandomMove.h"
#include "toolkit/effects/ScrollBackground.h"
#include "toolkit/effects/SoftBody.h"

namespace game {
namespace {

using EffectsTest = ToolkitTest;

// Counts direct children that are switched on; ChildCount() would also count pictures that are
// there but inactive.
int ActiveChildren(Ref<Node> node)
{
    return std::ranges::count_if(node->Children(), [](const Ref<Node>& child) { return child->IsActive(); });
}

TEST_F(EffectsTest, ALauncherKeepsItsFlowAndABurstShorterThanItsFramesEnds)
{
    const Ref<LauncherComponent> launcher = page->AddChild("shreds")->Add<LauncherComponent>();
    launcher->sprites = {Sprite::Of(std::make_shared<Texture>(20, 10, Color()))};
    launcher->createCount = 6;
    launcher->maxCount = 10;
    launcher->lifeTime = 1;
    launcher->posXRange = {-100, 100};
    launcher->Run();
    RunSeconds(0.1f);
    EXPECT_GE(launcher->node->ChildCount(), 6);
    RunSeconds(0.3f);
    // The flow stops at `maxCount`. No picture has lived its 1 s yet, so none has made room for
    // another.
    EXPECT_EQ(launcher->node->ChildCount(), 10);

    // Pausing leaves the pictures drifting down until their time is up.
    launcher->Pause(0, 0);
    const Ref<Node> first = launcher->node->Child(0);
    const float y = first->Position().y;
    RunSeconds(0.2f);
    EXPECT_LT(first->Position().y, y);
    RunSeconds(1);
    EXPECT_EQ(launcher->LiveCount(), 0);

    // Twenty pictures in 0.2 s are fewer than a picture a frame, yet all come.
    launcher->lifeTime = 5;
    launcher->Pause(20, 0.2f);
    // With a life of 5 s, none of the 20 can run out before they are counted.
    RunSeconds(0.3f);
    EXPECT_EQ(launcher->LiveCount(), 20);
    EXPECT_EQ(ActiveChildren(launcher->node), 20);
    launcher->Stop();
    // The children are counted only after a frame, which gives their removal time to take effect.
    RunFrames(1);
    EXPECT_EQ(launcher->node->ChildCount(), 0);
}

TEST_F(EffectsTest, CharactersHopInTurnAndComeBack)
{
    const Ref<Node> title = AddBox(page, "title", {}, {600, 100});
    const Ref<Text> text = title->Add<Text>();
    text->text = "a b";
    title->Add<DynamicFont>();
    RunFrames(3);
    // Shifts are looked up by character: 0 is "a", 1 the space and 2 "b".
    EXPECT_GT(text->CornerShifts(0)[0].y, 0);
    EXPECT_EQ(text->CornerShifts(2)[0].y, 0) << "a space is skipped without a wait, but the next one waits";
    RunSeconds(0.1f);
    EXPECT_GT(text->CornerShifts(2)[3].y, 0);
    RunSeconds(0.7f);
    EXPECT_NEAR(text->CornerShifts(0)[0].y, 0, 1e-3);
    EXPECT_NEAR(text->CornerShifts(2)[0].y, 0, 1e-3);
    RunSeconds(1.5f);
    EXPECT_GT(text->CornerShifts(0)[0].y, 0) << "the next wave";
    title->SetActive(false);
}

TEST_F(EffectsTest, ARandomMoverWandersWithinItsRange)
{
    const Ref<Node> bird = AddBox(page, "bird", {}, {100, 100});
    const Ref<RandomMove> mover = bird->Add<RandomMove>();
    int moves = 0;
    mover->OnComplete.Add(mover, [&] { ++moves; });
    for (int second = 0; second < 20; ++second) {
        RunSeconds(1);
        EXPECT_LE(std::abs(bird->AnchoredPosition().x), 720);
        EXPECT_LE(std::abs(bird->AnchoredPosition().y), 1560);
    }
    // A mover that stood still would pass every range check above, so it must also have finished
    // some moves.
    EXPECT_GE(moves, 3);
}

TEST_F(EffectsTest, ASoftBodyRestsStillAndItsTopLagsWhenMoved)
{
    const Ref<Node> jelly = page->AddChild("jelly");
    const Ref<MeshView> view = jelly->Add<MeshView>();
    // A square with vertices 0 and 1 along the bottom and 2 and 3 along the top. The checks below
    // compare a firm bottom corner with a loose top one.
    view->mesh.vertices = {{-50, 0, 0}, {50, 0, 0}, {50, 100, 0}, {-50, 100, 0}};
    view->mesh.triangles = {0, 1, 2, 0, 2, 3};
    jelly->Add<SoftBody>();
    RunSeconds(0.2f);
    EXPECT_THAT(Vec2(view->mesh.vertices[2]), IsAt(50, 100));

    // A sudden jump of the node, with no frames in between. The vertices are relative to the node,
    // so a stiff body would show no change in them.
    jelly->SetPosition(jelly->Position() + Vec3(1, 0, 0));
    RunFrames(3);
    EXPECT_THAT(Vec2(view->mesh.vertices[0]), IsAt(-50, 0)) << "the bottom stays firm";
    EXPECT_GT(std::abs(view->mesh.vertices[2].x - 50), 10) << "the top wobbles";
    RunSeconds(2);
    EXPECT_THAT(Vec2(view->mesh.vertices[2]), IsAt(50, 100));
}

TEST_F(EffectsTest, BackgroundTilesWrapTwoLengthsOn)
{
    // Created inactive so that the component first wakes with all three tiles and its speed in
    // place.
    const Ref<Node> sky = page->AddChild("sky", false);
    for (int tile = 0; tile < 3; ++tile)
        AddBox(sky, "bg" + std::to_string(tile + 1), {0, tile * 1000.f}, {1440, 1000});
    sky->Add<ScrollBackground>()->speed = 30;
    sky->SetActive(true);
    RunSeconds(2);
    std::vector<float> heights;
    for (const Ref<Node>& tile : sky->Children())
        heights.push_back(tile->AnchoredPosition().y);
    // Wrapping changes which tile is lowest, so the gaps are taken between sorted heights and not
    // in child order. Each gap may be off by 30 around the tile length of 1000.
    std::ranges::sort(heights);
    EXPECT_NEAR(heights[1] - heights[0], 1000, 30);
    EXPECT_NEAR(heights[2] - heights[1], 1000, 30);
    // The tiles start at 0, 1000 and 2000. One may sink a length below the middle before it has to
    // wrap, and none may come back higher than 2000.
    EXPECT_GE(heights[0], -1000);
    EXPECT_LE(heights[2], 2000);
}

} // namespace
} // namespace game
