/*
 * Hands the nodes that carry AmberPuzzlePieceController to the shared puzzle solver.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(AmberPuzzlePage)
{
    co_await SolvePuzzle(page.With("AmberPuzzlePieceController"));
}
