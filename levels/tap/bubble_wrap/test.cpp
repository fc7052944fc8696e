#include <gtest/gtest.h>

#include <algorithm>

#include "levels/tap/bubble_wrap/UIBubblePage.h"
#include "tools/playtest/Session.h"

namespace game {
namespace {

// The press that sets the held-finger flag reaches the bubble before the flag is set, so the bubble hears it as a
// press alone and not also as a held finger coming in: one tap pops one bubble, once.
TEST(BubbleWrap, ATapPopsOneBubbleOnceAndASweepTheRowItCrosses)
{
    using namespace playtest;
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIBubblePage");
    const Ref<UIBubblePage> page = IController::Levels().GetCurrentLevel()->node->Get<UIBubblePage>();
    ASSERT_TRUE(page);
    std::vector<Ref<BubbleController>> bubbles;
    for (const Ref<Node>& child : page->ParentNode->Children())
        bubbles.push_back(child->Get<BubbleController>());
    ASSERT_EQ(bubbles.size(), 72u);
    const auto popped = [&] { return std::ranges::count_if(bubbles, [](auto& b) { return b->isBomb; }); };
    const auto run = [&](Routine script) {
        const RoutineHandle handle = session.Start(std::move(script));
        session.RunUntil([&] { return !handle.IsRunning(); }, 5);
        session.RunSeconds(0.2f);
    };

    const Vec2 third = Seen(bubbles[2]->node).Position();
    run(finger.Tap(third));
    EXPECT_TRUE(bubbles[2]->isBomb);
    EXPECT_EQ(popped(), 1);
    EXPECT_EQ(page->bubbleList.size(), 1u);
    run(finger.Tap(third));
    EXPECT_EQ(popped(), 1);

    std::vector<Vec2> row{Seen(bubbles[8]->node).Position(), Seen(bubbles[15]->node).Position()};
    run(finger.Trace(row, 1200));
    EXPECT_EQ(popped(), 9);
    EXPECT_EQ(page->bubbleList.size(), 9u);
    EXPECT_FALSE(page->IsWin);
}

} // namespace
} // namespace game
