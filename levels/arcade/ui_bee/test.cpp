#include <gtest/gtest.h>

#include "levels/arcade/ui_bee/UIBeePage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A sting still falling when the last bee is shot finds the game won: the rocket stays and no failure is counted.
TEST(UIBee, StingAfterTheWinLeavesTheRocket)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIBeePage");
    const Ref<game::UIBeePage> page = Session::Levels().GetCurrentLevel()->node->Get<game::UIBeePage>();
    const Ref<Node> rocket = page->node->Find("rocket");
    for (const Ref<Node>& bee : page->beeNode->Children())
        bee->Destroy();
    ASSERT_TRUE(session.RunUntil([&] { return page->IsWin; }, 2));
    const int before = page->FailedTimes;

    const Ref<Node> sting = page->enemyBullet->Copy(page->node);
    sting->SetPosition(rocket->Position());
    sting->Add<game::BeeBulletMono>();
    sting->SetActive(true);
    session.RunSeconds(0.5f);

    EXPECT_FALSE(sting) << "the sting never reached the rocket";
    EXPECT_TRUE(rocket->IsActive());
    EXPECT_EQ(page->FailedTimes, before);
}

} // namespace
} // namespace playtest
