/*
 * Plays the tangram through by handing its TangramController pieces to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(TangramPage)
{
    co_await SolvePuzzle(page.With("TangramController"));
}
