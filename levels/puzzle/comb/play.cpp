/*
 * Plays the level by handing its CombController nodes to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UICombPage)
{
    co_await SolvePuzzle(page.With("CombController"));
}
