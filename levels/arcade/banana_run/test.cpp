#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "levels/arcade/banana_run/BananaRunPage.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/play/Play.h"

namespace playtest {
namespace {

// A crash while the finish flag is already on its way calls the flag back: the lost run does not win.
TEST(BananaRun, CrashWhileTheFlagComesDoesNotWin)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("BananaRunPage");
    const Ref<game::BananaRunPage> page = Session::Levels().GetCurrentLevel()->node->Get<game::BananaRunPage>();
    const Ref<Node> car = page->node->Find("BananaCar");
    const Ref<Node> flag = page->node->Find("End");
    // The plants pass through the car, so that the run lasts until the flag is sent.
    car->Get<Collider2D>()->SetEnabled(false);
    session.RunSeconds(1.5f);
    session.Start(finger.Tap(Vec2(720, 1800)));
    ASSERT_TRUE(session.RunUntil([&] { return flag->AnchoredPosition().x < 600; }, 40)) << "the flag was not sent";
    ASSERT_FALSE(page->IsWin);

    page->Crash(Vec2(car->AnchoredPosition()) + Vec2(100, 0));
    session.RunSeconds(5);
    EXPECT_FALSE(page->IsWin);
    EXPECT_GT(flag->AnchoredPosition().x, 1000) << "the flag stayed on the road";
    EXPECT_EQ(page->FailedTimes, 1);
}

} // namespace
} // namespace playtest
