/*
 * Plays the page through by having SolvePuzzle work the ShellPuzzlePieceController pieces.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(ShellPuzzlePage)
{
    co_await SolvePuzzle(page.With("ShellPuzzlePieceController"));
}
