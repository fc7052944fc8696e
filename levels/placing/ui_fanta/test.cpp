#include <gtest/gtest.h>

#include "engine/physics2d/Body2D.h"
#include "levels/placing/ui_fanta/UIFantaPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A ball at home stays counted while another flavour's area lies over it and when that area goes again: only its own
// area takes it out. And the last ball to come home wins at once, while the finger still holds it.
TEST(GumballJars, OnlyItsOwnJarTakesABallOutAndTheLastWinsEvenHeld)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIFantaPage");
    session.RunSeconds(1);
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const auto ball = [&](const char* name) { return level->Find("ball")->Find(name); };
    const auto isOk = [&](const char* name) { return ball(name)->Get<game::Ball_FantaController>()->isOk; };
    // Balls set down over jars, one by one as each jar is cleared: the lime on the orange in the lime's jar, the
    // orange in its emptied jar, the cherry on the lime for now, and the grape in its emptied jar.
    const auto setDown = [&](const char* name, const char* jar) {
        const Ref<Body2D> body = ball(name)->Get<Body2D>();
        body->SetPosition(Vec2(level->Find(jar)->Position()) + Vec2(0, 2));
        body->Halt();
        session.RunSeconds(1.5f);
    };
    setDown("lime", "lime");
    setDown("orange", "orange");
    setDown("cherry", "lime");
    setDown("grape", "grape");
    ASSERT_TRUE(isOk("orange"));
    ASSERT_FALSE(Session::Levels().GetCurrentLevel()->IsWin);

    const Ref<Node> grapeArea = level->Find("grape");
    const Vec3 grapeHome = grapeArea->Position();
    grapeArea->SetPosition(ball("orange")->Position());
    session.RunSeconds(0.2f);
    EXPECT_TRUE(isOk("orange")) << "lying in another flavour's area took the orange out of its own jar";
    grapeArea->SetPosition(grapeHome);
    session.RunSeconds(0.2f);
    EXPECT_TRUE(isOk("orange")) << "leaving another flavour's area took the orange out of its own jar";

    const Seen cherry(ball("cherry"));
    const Vec2 jar = Seen(level->Find("cherry")).Position();
    const auto carryHome = [&]() -> Routine {
        co_await finger.Press(cherry);
        co_await finger.MoveTo(Vec2(cherry.Position().x, Screen::height * 0.7f), 0.5f);
        co_await finger.MoveTo(Vec2(jar.x, Screen::height * 0.7f), 0.5f);
        co_await finger.MoveTo(jar, 0.6f);
        co_await Seconds(0.5f);
    };
    const RoutineHandle script = session.Start(carryHome());
    ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));
    EXPECT_TRUE(finger.IsDown());
    EXPECT_TRUE(Session::Levels().GetCurrentLevel()->IsWin) << "the last ball home, held, did not win";
}

} // namespace
} // namespace playtest
