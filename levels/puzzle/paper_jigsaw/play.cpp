/*
 * Hands the pieces with this controller to the shared puzzle solver.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIPuzzle2Page)
{
    co_await SolvePuzzle(page.With("UIPuzzle2Controller"));
}
