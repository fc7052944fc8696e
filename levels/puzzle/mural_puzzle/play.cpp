/*
 * Carries one fragment to its gap, swipes it downwards to prove that a set fragment no longer
 * moves, then solves the rest.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(MuralPuzzlePage)
{
    co_await Seconds(2);
    const Seen fragment = page["piece1"];
    const Seen gap = page["slots/piece1"];
    co_await finger.Carry(fragment, gap);
    co_await Seconds(0.5f);
    co_await finger.Swipe(gap.Position(), Vec2(0, -600));
    Expect(Distance(fragment.Position(), gap.Position()) < 1, "a fragment to stay in the wall once it has set");
    co_await SolvePuzzle(page.With("MuralPuzzlePieceController"));
}
