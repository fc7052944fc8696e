#include <gmock/gmock.h>

#include <cmath>

#include "engine/input/Input.h"
#include "framework/debug/IDebugSystem.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

/// Whether a press of the space bar sends the UFO off at once.
bool SpaceMovesTheUfo(Session& session, const Ref<Node>& ufo)
{
    const Vec2 before = ufo->AnchoredPosition();
    Input::Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Space});
    Input::Send({.kind = InputEvent::Kind::KeyUp, .key = Key::Space});
    session.RunSeconds(0.05f);
    return ufo->AnchoredPosition() != before;
}

TEST(DeveloperKeys, TheSpaceBarMovesTheUfoOnlyWithTheDebugMenuOn)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    try {
        session.Enter("UFOPhotoPage");
    } catch (const Failure& failure) {
        GTEST_SKIP() << failure.what();
    }
    // Before its first move the UFO waits outside, and it does not move by itself so soon.
    const Ref<Node> ufo = session.Levels().GetCurrentLevel()->node->Find("UFO");
    EXPECT_FALSE(SpaceMovesTheUfo(session, ufo));
    session.GetSystem<IDebugSystem>()->EnabledDebug = true;
    EXPECT_TRUE(SpaceMovesTheUfo(session, ufo));
}

TEST(DeveloperKeys, TheSpaceBarTurnsTheFerrisWheelOnlyWithTheDebugMenuOn)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    try {
        session.Enter("FerrisWheelPage");
    } catch (const Failure& failure) {
        GTEST_SKIP() << failure.what();
    }
    // Twelve presses with no cabin filled neither turn the wheel nor win.
    const Ref<Node> wheel = session.Levels().GetCurrentLevel()->node->Find("Fence/FerrisWheel");
    const float before = wheel->Angle();
    for (int press = 0; press < 12; ++press) {
        Input::Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Space});
        Input::Send({.kind = InputEvent::Kind::KeyUp, .key = Key::Space});
        session.RunSeconds(0.6f);
    }
    EXPECT_FLOAT_EQ(wheel->Angle(), before);
    EXPECT_FALSE(session.Levels().IsCurrentLevelWin());
    session.GetSystem<IDebugSystem>()->EnabledDebug = true;
    Input::Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Space});
    Input::Send({.kind = InputEvent::Kind::KeyUp, .key = Key::Space});
    session.RunSeconds(0.6f);
    // One cabin on, clockwise.
    EXPECT_NEAR(std::remainder(wheel->Angle() - before + 30, 360.f), 0, 0.5f);
}

} // namespace
} // namespace playtest
