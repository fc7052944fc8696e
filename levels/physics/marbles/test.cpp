#include <gtest/gtest.h>

#include "engine/physics2d/Body2D.h"
#include "levels/physics/marbles/UIMarblesPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// Wherever along the drop lane the marble is let go, against either wall, straight above a pin or over a slot's
// pointed wall, it finds no place on the board to rest: it leaves through a slot within a few seconds and comes back
// to the top, and only the slot counts a failure. The drop lane, a zone whose name is no number, is left downward on
// every drop and counts nothing. The gold slot is renumbered here, so that every drop is a failed try.
TEST(Marbles, EveryDropEndsInASlot)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIMarblesPage");
    session.RunSeconds(0.5f);
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const auto marble = level->Find("marble")->Get<game::marblesController>();
    level->Find("1")->name = "6";
    const float top = marble->node->Position().y;
    std::vector<float> lane;
    for (int step = 0; step <= 40; ++step)
        lane.push_back(-4.7f + step * 9.4f / 40);
    for (const Ref<Node>& child : level->Children())
        if (child->name == "pin" || child->name == "divider")
            lane.push_back(child->Position().x);
    for (const float x : lane) {
        const int failures = Session::Levels().GetCurrentLevel()->FailedTimes;
        marble->rig2D->SetPosition({x, top});
        session.RunSeconds(0.1f);
        marble->OnPointerUp({});
        const bool ended = session.RunUntil([&] { return marble->canDrag; }, 12);
        ASSERT_TRUE(ended) << "a marble dropped at " << x << " came to rest at " << marble->node->Position().x << ", "
                           << marble->node->Position().y;
        EXPECT_EQ(Session::Levels().GetCurrentLevel()->FailedTimes, failures + 1) << x;
        EXPECT_NEAR(marble->node->Position().y, top, 0.01f);
    }
    EXPECT_FALSE(Session::Levels().IsCurrentLevelWin());
}

} // namespace
} // namespace playtest
