/*
 * Solves the level by handing its TableclothController pieces to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIWesternFoodPage)
{
    co_await SolvePuzzle(page.With("TableclothController"));
}
