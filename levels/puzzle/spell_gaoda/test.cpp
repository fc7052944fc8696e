#include <gtest/gtest.h>

#include "toolkit/drag/Reach.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

const char* const parts[] = {"身体", "脖子", "头", "左臂", "右臂", "左手", "右手", "左腿", "右腿", "左脚", "右脚"};

/// Snaps every part off the sprue, and waits for them to come back into view.
Routine SnapAll()
{
    int side = 1;
    for (const char* name : parts) {
        co_await finger.Press(page[std::string("board/") + name]);
        co_await finger.MoveBy({side * 90.f, 0});
        co_await Seconds(0.5f);
        co_await finger.Release();
        co_await Seconds(0.4f);
        side = -side;
    }
    co_await Seconds(2);
}

/// Takes a part at its far side and drags it to the screen's edge that way, where its own far side would go past.
Routine DragToTheEdge(Seen part, Vec2 way)
{
    co_await finger.Press(part.GripAtEdge(-way).value());
    co_await finger.MoveTo(Screen::size / 2.f + way * Screen::size, 0.6f);
    co_await Seconds(0.3f);
    co_await finger.Release();
}

// A freed part waits out of view until the sprue is empty; after that, a part dragged to any edge stays in reach.
TEST(SpellGaoda, APartDraggedToAnEdgeStaysInReach)
{
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("SpellGaodaPage");
        page = Seen(session.Levels().GetCurrentLevel()->node);
        RoutineHandle script = session.Start(SnapAll());
        session.RunUntil([&] { return !script.IsRunning(); }, 30);
        for (const char* name : {"身体", "左手"}) {
            const Ref<Node> part = session.Levels().GetCurrentLevel()->node->Find(name);
            ASSERT_TRUE(part) << name << " is not back";
            script = session.Start(DragToTheEdge(Seen(part), way));
            session.RunUntil([&] { return !script.IsRunning(); }, 10);
            session.RunSeconds(1);
            EXPECT_TRUE(game::Reach::CanTake(game::Reach::ScreenBox(part)))
                << name << " dragged that way (" << way.x << ", " << way.y << ") lies at " << part->Position().x << ", "
                << part->Position().y;
        }
    }
}

// Let go about the moment it would snap, a part either stays on the sprue or has snapped in the hand and gone
// aside; none is left loose in view, where it would never go aside and the rest would never come back.
TEST(SpellGaoda, APartLetGoAtTheLimitIsNeverLeftLoose)
{
    for (int frames = 8; frames <= 20; ++frames) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("SpellGaodaPage");
        page = Seen(session.Levels().GetCurrentLevel()->node);
        const Seen head = page["board/头"];
        const float hold = float(frames) / 60;
        RoutineHandle script = session.Start([](Seen part, float seconds) -> Routine {
            co_await finger.Press(part);
            co_await finger.MoveBy({90, 0});
            co_await Seconds(seconds);
            co_await finger.Release();
        }(head, hold));
        session.RunUntil([&] { return !script.IsRunning(); }, 5);
        session.RunSeconds(1);
        EXPECT_TRUE(page.Find("board/头") || !head.Grip()) << "let go after " << hold << " s, the head lies loose";
    }
}

// A press on a freed part on its way out of view is not taken: dragged and let go once it got there, the part would
// be left in view, and when the rest came back it would go out of view for good.
TEST(SpellGaoda, APartPressedOnItsWayAsideStaysAside)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("SpellGaodaPage");
    page = Seen(session.Levels().GetCurrentLevel()->node);
    const Seen head = page["board/头"];
    RoutineHandle script = session.Start([](Seen part) -> Routine {
        co_await finger.Press(part);
        co_await finger.MoveBy({90, 0});
        co_await Seconds(0.5f);
        co_await finger.Release();
        co_await finger.Press(part);
        co_await Seconds(0.5f);
        co_await finger.MoveTo(Screen::size / 2.f, 0.3f);
        co_await Seconds(1);
        co_await finger.Release();
    }(head));
    session.RunUntil([&] { return !script.IsRunning(); }, 10);
    session.RunSeconds(1);
    ASSERT_FALSE(page.Find("board/头")) << "the head did not snap off";
    EXPECT_FALSE(head.Grip()) << "the head lies in view at " << head.Position().x << ", " << head.Position().y;
}

} // namespace
} // namespace playtest
