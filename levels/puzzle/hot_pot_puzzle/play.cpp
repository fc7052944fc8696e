/*
 * Puts one ingredient in place, drags another onto the same spot and expects the first to have
 * moved less than one unit, then solves the puzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(HotPotPuzzlePage)
{
    const Seen carrot = page["Piece01"];
    const Seen place = page["slots/Piece01"];
    co_await finger.Carry(carrot, place);
    co_await Seconds(0.5f);
    co_await finger.Carry(page["Piece04"], place);
    co_await Seconds(1);
    Expect(Distance(carrot.Position(), place.Position()) < 1, "an ingredient in place not to be shoved out of it");
    co_await SolvePuzzle(page.With("HotPotPuzzlePieceController"));
}
