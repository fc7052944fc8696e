#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(PinatePage)
{
    const Seen drum = page["Pinate/Main_Piece"];
    if (IsUntouched()) {
        // Polite taps, one a second: each hit has drained away before the next.
        for (int tap = 0; tap < 5; ++tap) {
            co_await finger.Tap(drum);
            co_await Seconds(1);
        }
        ExpectNotWon();
    }
    // Then as fast as a hand can go, chasing the swinging drum, striking it left and right of its middle.
    for (int tap = 0; tap < 300 && !IsWon(); ++tap) {
        co_await finger.Tap(drum.PointAt(tap % 2 == 0 ? -100.f : 100.f, 20));
        co_await Seconds(0.05f);
    }
}
