#include <gtest/gtest.h>

#include "toolkit/drag/Reach.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

/// Takes a shard at its lowest point and pulls it to the top edge of the screen, and lets go there.
Routine PullToTheTop(Seen shard, float x)
{
    co_await finger.Press(shard.GripAtEdge({0, -1}).value());
    co_await finger.MoveTo(Vec2(x, Screen::height), 0.4f);
    co_await Seconds(0.2f);
    co_await finger.Release();
}

// Every shard is needed, so one let go at the top must fall back where it can be taken again, not rest on the wall.
TEST(Porcelain, AShardTakenByItsFootAndLetGoAtTheTopFallsBack)
{
    for (const float x : {100.f, Screen::width / 2, Screen::width - 100}) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("PorcelainPage");
        session.RunSeconds(1);
        const Ref<Node> shard = session.Levels().GetCurrentLevel()->node->Find("Piece15");
        session.Start(PullToTheTop(Seen(shard), x));
        session.RunSeconds(7);
        EXPECT_TRUE(game::Reach::CanTake(game::Reach::ScreenBox(shard)))
            << "let go at the top over " << x << ", the shard lies at " << shard->Position().x << ", "
            << shard->Position().y;
    }
}

} // namespace
} // namespace playtest
