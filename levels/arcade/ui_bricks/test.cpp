#include <gtest/gtest.h>

#include "engine/physics2d/Body2D.h"
#include "levels/arcade/ui_bricks/UIBricksPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Ref<game::UIBricksPage> Page()
{
    return Session::Levels().GetCurrentLevel()->node->Get<game::UIBricksPage>();
}

// The ball lies still until it is served, so the level cannot be won untouched; once served, each axis of its speed
// is held between 8 and 16.
TEST(UIBricks, TheBallWaitsForItsServeAndKeepsItsPace)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIBricksPage");
    const Ref<game::UIBricksPage> page = Page();
    const Ref<Body2D> ball = page->node->Get<Body2D>("ball");
    const Vec3 start = ball->node->Position();
    session.RunSeconds(3);
    EXPECT_EQ(ball->velocity, Vec2()) << "the ball moved before the serve";
    EXPECT_LT(Distance(ball->node->Position(), start), 1e-4f);
    EXPECT_FALSE(page->IsWin);

    page->isStart = true;
    const struct {
        Vec2 given, kept;
    } cases[] = {{{3, -20}, {8, -16}}, {{0, 0}, {-8, -8}}, {{-12, 9}, {-12, 9}}, {{20, -0.5f}, {16, -8}}};
    for (const auto& each : cases) {
        ball->SetPosition(Vec2(start));
        ball->velocity = each.given;
        session.Tick();
        EXPECT_NEAR(ball->velocity.x, each.kept.x, 1e-3f) << each.given.x << ", " << each.given.y;
        EXPECT_NEAR(ball->velocity.y, each.kept.y, 1e-3f) << each.given.x << ", " << each.given.y;
    }
}

// The third hit breaks the brick and stops the ball for good: the speed rule would set a ball at rest moving again.
TEST(UIBricks, TheWinStopsTheBall)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIBricksPage");
    const Ref<game::UIBricksPage> page = Page();
    session.PlayToWin();
    session.RunSeconds(1);
    EXPECT_EQ(page->node->Get<Body2D>("ball")->velocity, Vec2());
}

} // namespace
} // namespace playtest
