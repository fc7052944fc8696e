#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Routine SlideOn(Seen dish, Vec2 line)
{
    co_await finger.Carry(dish, Vec2(line.x, dish.Position().y));
}

// A dish counts once, however a pause falls between the press and the release; and a release in a pause lets go
// of the dish, which then snaps onto the runner when the level goes on.
TEST(LayDish, ADishCountsOnceAndAReleaseInAPauseLetsGo)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("LayDishPage");
    const Seen level(Session::Levels().GetCurrentLevel()->node);
    const Vec2 line = level.Position();
    session.RunSeconds(0.5f);
    for (const char* name : {"fish", "dumplings", "noodles", "oranges"}) {
        session.Start(SlideOn(level[name], line));
        session.RunSeconds(3);
    }

    // Pressed in a pause, let go after it.
    const Seen fish = level["fish"];
    Session::Levels().PauseLevel();
    session.Start(finger.Press(fish));
    session.RunSeconds(0.3f);
    Session::Levels().ResumeLevel();
    session.Start(finger.Release());
    session.RunSeconds(1);
    EXPECT_FALSE(Session::Levels().IsCurrentLevelWin()) << "four dishes won";

    // Let go in a pause, over the runner.
    const Seen rolls = level["rolls"];
    session.Start([](Seen dish, Vec2 to) -> Routine {
        co_await finger.Press(dish);
        co_await finger.Bring(dish, to);
    }(rolls, Vec2(line.x, rolls.Position().y)));
    session.RunSeconds(3);
    Session::Levels().PauseLevel();
    session.Start(finger.Release());
    session.RunSeconds(0.3f);
    Session::Levels().ResumeLevel();
    session.Start(finger.MoveBy({400, 0}, 0.3f));
    session.RunSeconds(1);
    EXPECT_NEAR(rolls.Position().x, line.x, 1) << "the dish stayed held";
    EXPECT_TRUE(Session::Levels().IsCurrentLevelWin());
}

} // namespace
} // namespace playtest
