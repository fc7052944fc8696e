#include <gtest/gtest.h>

#include "levels/arcade/meteorite_earth/MoteoriteEarthPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// Two meteorites that strike the Earth in the same step blow it up once: one failure, not two.
TEST(MoteoriteEarth, TwoStrikesAtOnceCountOneFailure)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("MoteoriteEarthPage");
    const Ref<game::MoteoriteEarthPage> page =
        Session::Levels().GetCurrentLevel()->node->Get<game::MoteoriteEarthPage>();
    const Ref<Node> earth = page->node->Find("Earth");
    const auto controller = earth->Get<game::MoteoriteEarthController>();
    ASSERT_TRUE(session.RunUntil([&] { return controller->isAwake; }, 10));
    const int before = page->FailedTimes;

    const auto generator = page->node->Get<game::MoteoriteGenerator>("MoteoriteGenerator");
    generator->StopGenerateMoteorite();
    std::vector<Ref<Node>> rocks;
    for (const Ref<Node>& child : page->node->Children())
        if (child->name == "Moteorite(Clone)")
            child->Destroy();
    for (int i = 0; i < 2; ++i) {
        generator->GeneratMoteorite();
        rocks.push_back(page->node->Children().back());
    }
    // Both put onto the Earth at once, so that both strike it in the next step.
    const Vec2 middle = earth->AnchoredPosition();
    rocks[0]->SetAnchoredPosition(middle + Vec2(-100, 0));
    rocks[1]->SetAnchoredPosition(middle + Vec2(100, 0));
    session.RunSeconds(1);

    EXPECT_FALSE(controller->isAwake) << "the Earth was not struck";
    EXPECT_EQ(page->FailedTimes - before, 1);
}

} // namespace
} // namespace playtest
