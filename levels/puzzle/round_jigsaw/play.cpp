/*
 * Plays the jigsaw page through by having SolvePuzzle work the UIPuzzle3Controller pieces.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIPuzzle3Page)
{
    co_await SolvePuzzle(page.With("UIPuzzle3Controller"));
}
