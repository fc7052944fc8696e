#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(FruitPuzzlePage)
{
    co_await Seconds(1.5f);
    const Seen apple = page["apple"];
    co_await finger.Carry(apple, page["slots/pear"]);
    co_await Seconds(2);
    Expect(apple.Position().y < page["slots/banana"].Position().y, "a fruit let go at the wrong place to fall");
    co_await SolvePuzzle(page.With("FruitPuzzlePieceController"));
}
