#include <gtest/gtest.h>

#include "engine/physics3d/Collider3D.h"
#include "engine/render/ModelView.h"
#include "levels/cut/saw_wood/SawWoodPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

int SlicesInLog()
{
    return int(page["wood"].Children().size());
}

/// Strokes from one side of the screen to the other in a frame each, far quicker than a hand, and rests for a while
/// after each cut but the ninth. After that one it strokes on until the saw is gone.
Routine StrokeWildly()
{
    for (int stroke = 0; page.Find("锯子") && stroke < 20000; ++stroke) {
        if (!finger.IsDown())
            co_await finger.Press(Vec2(720, 1300));
        const int before = SlicesInLog();
        co_await finger.MoveTo(Vec2(stroke % 2 == 0 ? 200 : 1240, 1300), 0.008f);
        if (SlicesInLog() < before && SlicesInLog() > 1) {
            co_await finger.Release();
            co_await Seconds(1.1f);
        }
    }
    co_await finger.Release();
}

// However fast the saw goes, it cuts nothing on its way back, and nothing once the ninth cut has brought the last piece
// under it: that piece drops by itself a second after the cut, and the stack is then shown. A tenth cut, in the time
// between, would have kept the saw for ever.
TEST(SawWood, StrokedWildlyTheSawCutsNineSlicesAndTheLastPieceDropsByItself)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("SawWoodPage");
    const Ref<game::SawWoodPage> level = Session::Levels().GetCurrentLevel().As<game::SawWoodPage>();
    page = Seen(level->node);
    session.Start(StrokeWildly());
    ASSERT_TRUE(session.RunUntil([&] { return !level->node->Find("锯子"); }, 60)) << "the saw stays";
    EXPECT_TRUE(level->stage2);
    EXPECT_EQ(level->node->Find("wood")->ChildCount(), 0);
    session.RunSeconds(3);
    for (int number = 1; number <= 10; ++number)
        EXPECT_TRUE(level->node->Find("wood/" + std::to_string(number)) == nullptr);
}

// Two slices that touch while both fall would each go under the other, which the scene refuses with an error: the
// second of them falls on by itself until it lands.
TEST(SawWood, TwoSlicesThatMeetInTheAirStackWithoutAnError)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("SawWoodPage");
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Ref<Node> wood = level->Find("wood");
    session.RunSeconds(0.2f);
    std::vector<Ref<Node>> slices;
    for (const char* name : {"3", "4"}) {
        const Ref<Node> slice = wood->Find(name);
        slice->SetParent(level);
        slice->SetRotation({1, 0, 0, 0});
        slice->Add<game::SawController::WoodMono>();
        const Ref<Collider3D> collider = slice->Get<Collider3D>();
        static_cast<ColliderShape3D&>(*collider) = {.model = slice->Get<ModelView>()->model};
        collider->isTrigger = false;
        slice->Get<Body3D>()->useGravity = true;
        slices.push_back(slice);
    }
    slices[0]->SetPosition({0, 2.4f, -1.9f});
    slices[1]->SetPosition({0.2f, 3.2f, -1.9f});
    slices[1]->Get<Body3D>()->velocity = {0, -8, 0};
    session.RunSeconds(3);
    EXPECT_TRUE(slices[0]->Parent() == slices[1] || slices[1]->Parent() == slices[0]);
}

} // namespace
} // namespace playtest
