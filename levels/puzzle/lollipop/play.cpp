/*
 * Solves the level by passing the nodes with LollipopPieceController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(LollipopPage)
{
    co_await SolvePuzzle(page.With("LollipopPieceController"));
}
