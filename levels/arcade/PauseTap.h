#pragma once

// For the arcade levels' tests: a tap made on the pause panel, which must not reach the level below it.

#include <functional>

#include "tools/playtest/Session.h"

namespace playtest {

/// Opens the pause panel with the overlay's button, taps the point that `spot` gives once the panel shows, and goes on
/// with the level as a player does, with a tap beside the panel's card. Fails unless the panel opened.
inline Routine TapThroughAPause(Session& session, std::function<Vec2()> spot)
{
    const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));
    co_await finger.Tap(pause);
    co_await RealSeconds(0.5f);
    Expect(session.TopPanel() == "GameBackPanel", "the pause panel to be open");
    const Vec2 point = spot();
    co_await finger.Tap(point);
    co_await RealSeconds(0.5f);
    if (session.TopPanel() != "InGamePanel")
        co_await finger.Tap(Vec2(720, 2800));
    co_await RealSeconds(1);
}

} // namespace playtest
