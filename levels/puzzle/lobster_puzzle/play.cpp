/*
 * Solves the level by passing the nodes with LobsterPuzzleController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(LobsterPuzzlePage)
{
    co_await SolvePuzzle(page.With("LobsterPuzzleController"));
}
