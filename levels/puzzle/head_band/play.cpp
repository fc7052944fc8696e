/*
 * Solves the level by passing the nodes with HeadbandController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIHeadBandPage)
{
    co_await SolvePuzzle(page.With("HeadbandController"));
}
