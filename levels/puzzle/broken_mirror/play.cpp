/*
 * Plays the level by handing its BrokenMirrorController nodes to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(BrokenMirrorPage)
{
    co_await SolvePuzzle(page.With("BrokenMirrorController"));
}
