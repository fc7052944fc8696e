#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A spot on the bench where no part of the bomb lies: a drag from there only turns it.
const Vec2 bench(300, 520);

/// Turns the bomb by dragging across the bench.
Routine Turn(Vec2 by)
{
    co_await finger.Drag(bench, bench + by, 0.5f);
    co_await Seconds(0.2f);
}

/// Presses every part that shows and that a finger can take; parts already done take no notice.
Routine PressWhatShows(const Seen& bomb)
{
    const std::vector<std::string> parts{"Line1", "Line2_cut", "Line3_cut", "Button", "dipan", "di.001"};
    for (const std::string& name : parts) {
        const Seen part = bomb.Find(name);
        if (!part || IsWon())
            continue;
        if (const std::optional<Vec2> grip = part.Grip()) {
            co_await finger.Tap(*grip);
            co_await Seconds(0.3f);
        }
    }
}

} // namespace

PLAYTHROUGH(TimeBombPage)
{
    const Seen bomb = page["BOOM"];

    // A tap on the timer's lamps, or on the dynamite, does nothing.
    co_await finger.Tap(page["BOOM/xianshi2"].Position());
    co_await finger.Tap(page["BOOM/body"].Position() + Vec2(0, 260));
    co_await Seconds(1);
    ExpectNotWon();

    // Round and about: every side is looked at in turn, and what shows is done.
    for (int turn = 0; turn < 40 && !IsWon(); ++turn) {
        co_await PressWhatShows(bomb);
        co_await Turn(turn % 6 == 5 ? Vec2(0, 450) : Vec2(450, 0));
    }
    // The last job is seen on the next blink.
    co_await Seconds(1);
}
