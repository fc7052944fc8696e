/*
 * Solves the level by passing the nodes with FriedEggsController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(FriedEggsPage)
{
    co_await SolvePuzzle(page.With("FriedEggsController"));
}
