/*
 * Solves the level by passing the nodes with luggageThingsController to SolvePuzzle.
 */
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UILuggagePage)
{
    co_await SolvePuzzle(page.With("luggageThingsController"));
}
