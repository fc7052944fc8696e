/*
 * Plays the page through by having SolvePuzzle work the ShellBlockController pieces.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(ShellBlockPage)
{
    co_await SolvePuzzle(page.With("ShellBlockController"));
}
