#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Routine Swipe(Vec2 from, Vec2 offset, bool pausesMidway)
{
    co_await finger.Press(from);
    if (pausesMidway)
        Session::Levels().PauseLevel();
    co_await finger.MoveBy(offset, 0.1f);
    co_await finger.Release();
}

// A swipe let go while the game stands paused leaves the mouse where it sat; once the game goes on, the next swipe
// sends it off.
TEST(PeaMouse, ASwipeReleasedWhilePausedSteersNothing)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIPacmanPage");
    const Ref<Node> mouse = Session::Levels().GetCurrentLevel()->node->Find("man");
    session.RunSeconds(0.8f);
    const Vec3 rest = mouse->Position();

    session.Start(Swipe({720, 1560}, {300, 0}, true));
    session.RunSeconds(1);
    EXPECT_LT(Distance(mouse->Position(), rest), 0.001f) << "the paused swipe moved the mouse";
    Session::Levels().ResumeLevel();
    session.RunSeconds(1);
    EXPECT_LT(Distance(mouse->Position(), rest), 0.001f) << "the paused swipe set the mouse off later";

    session.Start(Swipe({720, 1560}, {300, 0}, false));
    session.RunSeconds(0.5f);
    EXPECT_GT(mouse->Position().x, rest.x + 1) << "a swipe to the right after the pause";
}

} // namespace
} // namespace playtest
