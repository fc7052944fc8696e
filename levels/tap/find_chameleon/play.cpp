#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(FindChameleonPage)
{
    // A bare leaf between the chameleons does nothing.
    const std::vector<Seen> chameleons = page.With("FindChameleonController");
    co_await finger.Tap(page.PointAt(0, -1090));
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Each one still sitting in the picture is tapped on its own body.
    constexpr float flightSeconds = 1.3f;
    for (int round = 0; round < 3 && !IsWon(); ++round) {
        for (const Seen& chameleon : chameleons) {
            if (chameleon.IsShown()) {
                co_await finger.Tap(chameleon.Position());
                co_await Seconds(0.15f);
            }
        }
        co_await Seconds(flightSeconds * 2);
    }
}
