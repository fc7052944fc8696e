/*
 * Checks that a tap off the clues wins nothing, then finds every clue and looks at its slot's
 * tick.
 */
#include "tools/playtest/play/Search.h"

using namespace playtest;

PLAYTHROUGH(ZhaonimeiPage)
{
    // The coffee mug is not on the board.
    const std::vector<Seen> clues = page.With("ZhaonimeiFindable");
    co_await finger.Tap(page.PointAt(-200, -620));
    co_await Seconds(1);
    ExpectNotWon();
    co_await FindAll(clues);
    // A tick grows to 0.7 across, so 0.6 tells a shown one.
    for (const Seen& clue : clues)
        Expect(clue.Parent()["True"].Scale().x > 0.6f, "each slot ticks as its clue lands");
}
