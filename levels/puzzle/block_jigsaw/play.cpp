/*
 * Hands the nodes that carry Chip_PuzzleController to the shared puzzle solver.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIPuzzlePage)
{
    co_await SolvePuzzle(page.With("Chip_PuzzleController"));
}
