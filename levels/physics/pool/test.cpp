/*
 * Plays the billiards level in a test session and checks the rules for pocketing. No ball is
 * struck: each is set straight onto a pocket's middle, and the session then runs on so that the
 * page notices it. The page's own count and win state, and direct calls to its hole test, give the
 * results.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Body2D.h"
#include "levels/physics/pool/PlayBilliardsPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// The black ball wins the level only as the fifteenth ball pocketed; pocketed fourteenth, or earlier, it sets the
// whole table up again, with no failure counted.
TEST(Pool, TheBlackBallMustGoLast)
{
    // Black goes in as ball fifteen, fourteen and first in turn; each round builds its own
    // session, so no win or reset carries over.
    for (const int before : {14, 13, 0}) {
        SCOPED_TRACE(before);
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("PlayBilliardsPage");
        session.RunSeconds(0.5f);
        const auto page = Session::Levels().GetCurrentLevel()->node->Get<game::PlayBilliardsPage>();
        const Vec2 pocket = page->areas[0]->AnchoredPosition();
        int pocketed = 0;
        Ref<game::PlayBillizrdsBallController> black;
        for (const auto& ball : page->ballControllers) {
            if (ball->node->name == "BlackBall")
                black = ball;
            else if (pocketed < before) {
                ball->node->SetAnchoredPosition(pocket);
                ++pocketed;
            }
        }
        session.RunSeconds(1);
        // Stops here if the setup failed, since the black ball's place in the order would then
        // mean nothing.
        ASSERT_EQ(page->count, before);
        black->node->SetAnchoredPosition(pocket);
        session.RunSeconds(1.5f);
        const bool wins = before == 14;
        EXPECT_EQ(Session::Levels().IsCurrentLevelWin(), wins);
        if (!wins) {
            EXPECT_EQ(page->count, 0);
            for (const auto& ball : page->ballControllers)
                EXPECT_EQ(ball->node->AnchoredPosition(), ball->originAnchorPos) << ball->node->name;
            EXPECT_EQ(Session::Levels().GetCurrentLevel()->FailedTimes, 0);
        }
    }
}

// A ball counts as pocketed only with its middle strictly inside a pocket's area.
TEST(Pool, APocketsEdgeIsOutsideIt)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("PlayBilliardsPage");
    session.RunSeconds(0.2f);
    const auto page = Session::Levels().GetCurrentLevel()->node->Get<game::PlayBilliardsPage>();
    const Ref<Node> area = page->areas[3];
    const Vec2 c = area->AnchoredPosition();
    const Vec2 half = area->Size() / 2.f;
    // One unit inside the right edge counts, and the answer carries the pocket's middle, not the
    // point asked about.
    EXPECT_EQ(page->IsEnterHole(c + Vec2(half.x - 1, 0)), std::pair(true, c));
    EXPECT_FALSE(page->IsEnterHole(c + Vec2(-half.x, 0)).first);
    EXPECT_FALSE(page->IsEnterHole(c + Vec2(0, half.y)).first);
    EXPECT_FALSE(page->IsEnterHole({0, 0}).first);
}

} // namespace
} // namespace playtest
