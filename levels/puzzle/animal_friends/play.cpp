/*
 * Hands the nodes that carry AnimalFriendsController to the shared puzzle solver.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(AnimalFriendsPage)
{
    co_await SolvePuzzle(page.With("AnimalFriendsController"));
}
