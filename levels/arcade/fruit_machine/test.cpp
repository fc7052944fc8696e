#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "toolkit/widgets/UIButton.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A stopped reel's button still snaps it again, as long as the snap takes. Pressed late in the failure's blinking, that
// snap outlasts it: the reel must spin again with the others all the same.
TEST(FruitMachine, AReelSnappedAgainSpinsWithTheOthers)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIFruitMachinePage");
    const Ref<Node> machine = Session::Levels().GetCurrentLevel()->node->Find("machine");
    std::vector<Ref<ScrollView>> reels;
    std::vector<Ref<game::UIButton>> buttons;
    for (int i = 1; i <= 3; ++i) {
        reels.push_back(machine->Find(fmt::format("reel{}", i))->Get<ScrollView>());
        buttons.push_back(machine->Find(fmt::format("Buttons/stop{}", i))->Get<game::UIButton>());
    }
    const auto cellsDown = [](const Ref<ScrollView>& reel) {
        return reel->content->AnchoredPosition().y / reel->Viewport()->Size().y;
    };
    const auto tap = [&](int reel) {
        session.Start(finger.Tap(Seen(buttons[reel]->node)));
        session.RunSeconds(0.1f);
    };

    // Stopping at random, until the reel that stops lowest lies three cells down, so that its snap takes 0.6 s.
    int lowest = 0;
    for (int tries = 0; tries < 8 && cellsDown(reels[lowest]) < 2.5f; ++tries) {
        ASSERT_TRUE(session.RunUntil([&] { return std::ranges::all_of(buttons, &Button::interactable); }, 3));
        for (int reel = 0; reel < 3; ++reel) {
            session.RunSeconds(0.3f);
            tap(reel);
        }
        ASSERT_TRUE(session.RunUntil([&] { return std::ranges::none_of(reels, &Object::IsTweening); }, 2));
        ASSERT_FALSE(Session::Levels().IsCurrentLevelWin());
        lowest = static_cast<int>(std::ranges::max_element(reels, {}, cellsDown) - reels.begin());
    }
    ASSERT_GE(cellsDown(reels[lowest]), 2.5f) << "no stop lay low enough";

    // The blinking takes 1.4 s: press 0.2 s before its end.
    session.RunSeconds(1.1f);
    tap(lowest);
    ASSERT_TRUE(session.RunUntil([&] { return std::ranges::all_of(buttons, &Button::interactable); }, 1));
    std::vector<float> before;
    for (const auto& reel : reels)
        before.push_back(reel->content->AnchoredPosition().y);
    session.RunSeconds(0.1f);
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_GT(std::abs(reels[reel]->content->AnchoredPosition().y - before[reel]), 20) << "reel " << reel + 1;
}

} // namespace
} // namespace playtest
