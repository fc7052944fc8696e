#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "levels/tap/steal_money/StealMoneyPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

using game::StealMoneyHandController;
using game::StealMoneyPage;

/// The heist with its beam switched off, so that only what a test does sets off the alarm.
struct Heist {
    Session session{1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER}};
    Ref<Node> level;
    Ref<StealMoneyPage> page;
    Ref<StealMoneyHandController> hand;
    Ref<Node> beam;

    Heist()
    {
        session.Enter("StealMoneyPage");
        session.RunSeconds(1);
        level = Session::Levels().GetCurrentLevel()->node;
        page = level->Get<StealMoneyPage>();
        hand = level->Find("hand")->Get<StealMoneyHandController>();
        beam = level->Find("Light/Warning");
        beam->KillTweens();
        beam->SetActive(false);
    }

    int Loot() const
    {
        int count = 0;
        for (const Ref<Node>& item : level->Find("Box")->Children())
            count += item->tag == "loot";
        return count;
    }

    bool Reach(Vec3 at)
    {
        hand->MoveToPosition(at);
        return session.RunUntil([&] { return !hand->isMoving; }, 3);
    }
};

// The grabber sent at the chest's walls and floor may come back with loot that lay beside them, but the chest stays
// whole: only loot is for taking.
TEST(Heist, TheGrabberLeavesTheChestAlone)
{
    Heist heist;
    for (const char* part : {"Box/wall-left", "Box/wall-right", "Box/floor-chest"}) {
        const Ref<Node> chest = heist.level->Find(part);
        ASSERT_TRUE(heist.Reach(chest->Position())) << part;
        EXPECT_EQ(chest->Parent(), heist.level->Find("Box")) << part << " was taken";
        EXPECT_EQ(heist.hand->node->ChildCount(), 0) << "the grabber still holds something after " << part;
    }
}

// Caught on its way home after the haul has been taken away, the grabber has nothing left to drop: the count stands
// and nothing else falls into the chest.
TEST(Heist, ACatchAfterTheHaulIsGoneDropsNothing)
{
    Heist heist;
    const int before = heist.Loot();
    const Ref<Node> item = heist.level->Find("Box/zz");
    heist.hand->MoveToPosition(item->Position());
    ASSERT_TRUE(heist.session.RunUntil([&] { return heist.page->stealCount == 1; }, 2));
    ASSERT_TRUE(heist.hand->isMoving) << "the grabber was already home";
    heist.beam->SetPosition(heist.hand->node->Position());
    heist.beam->SetActive(true);
    const Ref<Image> light = heist.beam->Get<Image>();
    ASSERT_TRUE(heist.session.RunUntil([&] { return light->color.g < 0.9f; }, 0.5f)) << "the alarm did not go off";
    ASSERT_TRUE(heist.session.RunUntil([&] { return !heist.hand->isMoving; }, 1));
    EXPECT_EQ(heist.page->stealCount, 1);
    EXPECT_EQ(heist.Loot(), before - 1);
    EXPECT_FALSE(heist.hand->isStealing);
    EXPECT_EQ(heist.hand->node->ChildCount(), 0);
    // And it is ready for the next reach.
    heist.beam->SetActive(false);
    EXPECT_TRUE(heist.Reach(heist.level->Find("Box/yb")->Position()));
}

} // namespace
} // namespace playtest
