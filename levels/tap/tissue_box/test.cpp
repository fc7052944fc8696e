/*
 * Plays one scripted upward pull twice in a bare session, first with the pause panel open and then
 * with it closed. After each pull it compares the number of tissues, the counter's digits and the
 * first tissue's tip with what they were before.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tools/playtest/Session.h"

namespace game {
namespace {

// The pause panel lies over the box: a pull through it neither bends nor tears a tissue, and once the level goes on
// the same pull tears one off.
TEST(TissueBox, NoTissueTearsThroughThePausePanel)
{
    using namespace playtest;
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("TissueBoxPage");
    const Ref<Node> page = IController::Levels().GetCurrentLevel()->node;
    // A roll writes the new digit into whichever of the two texts is waiting, so reading just one
    // could miss it.
    const auto units = [&] {
        return page->Get<Text>("TissueBox/Mask02/Num01")->text + page->Get<Text>("TissueBox/Mask02/Num02")->text;
    };
    const auto run = [&](Routine routine) {
        const RoutineHandle script = session.Start(std::move(routine));
        session.RunUntil([&] { return !script.IsRunning(); }, 3);
    };
    // The templates share the name prefix with their copies, so inactive nodes must not count.
    const auto tissues = [&] {
        int shown = 0;
        for (const Ref<Node>& child : page->Children())
            shown += child->name.starts_with("Tissue0") && child->IsActiveInTree();
        return shown;
    };
    session.RunSeconds(0.5f);
    ASSERT_EQ(tissues(), 1);
    // Taken while the first tissue is the newest child; the handle stays with that tissue, which
    // lets the last check see it removed.
    const Seen tip(page->Find("TissueBox")->Parent()->Children().back()->Find("child/second/tip"));
    const Vec2 from = tip.Position();
    const float unit =
        Distance(Seen(page->Find("TissueBox/Mask01")).Position(), Seen(page->Find("TissueBox/Mask02")).Position()) /
        180;
    const auto pull = [&]() -> Routine {
        co_await finger.Press(from);
        co_await finger.MoveBy({0, 900 * unit}, 0.3f);
        co_await finger.Release();
    };
    const std::string before = units();

    run(finger.Tap(Seen(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack")).Position()));
    // Without the panel up, the next pull would prove nothing.
    ASSERT_EQ(session.TopPanel(), "GameBackPanel");
    run(pull());
    session.RunSeconds(1);
    EXPECT_EQ(tissues(), 1);
    EXPECT_NEAR(Distance(tip.Position(), from), 0, 1) << "the tip stays in the slot";
    EXPECT_EQ(units(), before);

    run(finger.Tap({720, 300}));
    session.RunSeconds(0.5f);
    ASSERT_NE(session.TopPanel(), "GameBackPanel");
    run(pull());
    // The torn tissue flies for half a second before it is destroyed, so it is gone by the count
    // below.
    session.RunSeconds(1);
    EXPECT_NE(units(), before) << "the counter rolled down";
    EXPECT_EQ(tissues(), 1) << "the torn tissue is gone and a new one sticks out";
    EXPECT_FALSE(tip) << "the torn one was removed";
}

} // namespace
} // namespace game
