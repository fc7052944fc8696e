/*
 * Solves the level by passing the nodes with DinosaurPieceController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(DinosaurFossilPage)
{
    co_await SolvePuzzle(page.With("DinosaurPieceController"));
}
