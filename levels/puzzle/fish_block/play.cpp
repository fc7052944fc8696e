/*
 * Solves the level by passing the nodes with FishBlockController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(FishBlockPage)
{
    co_await SolvePuzzle(page.With("FishBlockController"));
}
