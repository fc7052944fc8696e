/*
 * Hands the cut-outs with this controller to the shared puzzle solver.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(ParrotPuzzlePage)
{
    co_await SolvePuzzle(page.With("ParrotPuzzlePieceController"));
}
