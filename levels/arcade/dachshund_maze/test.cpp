#include <gtest/gtest.h>

#include "levels/arcade/dachshund_maze/DachshundMazePage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

using game::DachshundMazeHeadController;

Routine FlickTowards(Seen head, Vec2 point)
{
    co_await finger.Press(head);
    co_await finger.MoveTo(point, 0.05f);
    co_await finger.Release();
}

// Let go at once, with nothing of the body laid yet, the dog has nothing to be pulled back along: its head still
// runs on into the cell it was heading for, and stays there with one piece of body behind it.
TEST(DachshundMaze, AQuickFlickLeavesTheHeadInTheNextCell)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("DachshundMazePage");
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Ref<DachshundMazeHeadController> head = level->Get<DachshundMazeHeadController>("Head");
    session.RunSeconds(0.5f);

    session.Start(FlickTowards(Seen(head->node), Seen(level).PointAt(-175, 700)));
    session.RunSeconds(1.5f);
    EXPECT_EQ(head->Index(), (DachshundMazeHeadController::Cell{2, 2}));
    EXPECT_LT(Distance(head->node->AnchoredPosition(), Vec2(-175, 700)), 0.01f);
    ASSERT_EQ(head->segIndexes.size(), 1u);
    EXPECT_EQ(head->segIndexes.front(), (DachshundMazeHeadController::Cell{2, 1}));
    EXPECT_TRUE(head->segs.front()->IsActive());
    EXPECT_FALSE(head->isDown);
}

} // namespace
} // namespace playtest
