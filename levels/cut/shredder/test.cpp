#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// Only the sheet in the hand goes into the shredder. A sheet that comes to lie across the mouth while another is held
// (as one let go beside it may, turning as it settles) stays out; otherwise the held one could never be let go, and
// every later press would be refused. Taken up where it lies, it goes in and is shredded.
TEST(UIShredderPage, OnlyTheHeldSheetEntersTheShredder)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIShredderPage");
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    session.RunSeconds(0.5f);
    const Seen held(level->Find("sheet-chart"));
    const Seen lying(level->Find("sheet-letter"));
    const Ref<Node> mouth = level->Find("entrance");

    session.Start(finger.Press(held));
    session.RunSeconds(0.3f);
    session.Start(finger.MoveBy({0, -150}, 0.3f));
    session.RunSeconds(0.5f);
    level->Find("sheet-letter")->SetPosition(mouth->Position() + Vec3(0, 1.5f, 0));
    session.RunSeconds(0.5f);
    session.Start(finger.Release());
    session.RunSeconds(0.5f);
    EXPECT_EQ(lying.FillAmount(), 1);

    const auto shred = [&]() -> Routine {
        co_await finger.Press(lying);
        co_await finger.MoveBy({0, -300}, 1.5f);
        co_await finger.Release();
    };
    const RoutineHandle script = session.Start(shred());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 5));
    EXPECT_LT(lying.FillAmount(), 0.9f) << "the sheet across the mouth could not be fed in";
    EXPECT_NEAR(lying.Position().x, Seen(mouth).Position().x, 3);
}

} // namespace
} // namespace playtest
