/*
 * Hands the plates with this controller to the shared puzzle solver.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIPlatePage)
{
    co_await SolvePuzzle(page.With("Chip_PlateController"));
}
