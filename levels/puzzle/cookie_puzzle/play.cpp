/*
 * Plays the level by handing its CookiePieceController nodes to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(CookiePuzzlePage)
{
    co_await SolvePuzzle(page.With("CookiePieceController"));
}
