/*
 * Solves the level by handing its WorkSort_ToolController pieces to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIWorkSortPage)
{
    co_await SolvePuzzle(page.With("WorkSort_ToolController"));
}
