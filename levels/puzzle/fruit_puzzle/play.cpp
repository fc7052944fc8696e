#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(FruitPuzzlePage)
{
    co_await Seconds(1.5f);
    const Seen apple = page["apple"];
    co_await finger.Carry(apple, page["slots/pear"]);
    co_await Seconds(2);
    // It falls to the crate, or onto a fruit already set out below.
    Expect(apple.Position().y < page["slots/pear"].Position().y - 150, "a fruit let go at the wrong place to fall");
    co_await SolvePuzzle(page.With("FruitPuzzlePieceController"));
}
