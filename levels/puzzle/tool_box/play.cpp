/*
 * Plays the tool box through by handing its ToolBoxController pieces to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIToolBoxPage)
{
    co_await SolvePuzzle(page.With("ToolBoxController"));
}
