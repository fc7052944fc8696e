#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Column.h"

using namespace playtest;

namespace {

/// The stack from the bottom up, but for one turtle.
std::vector<Seen> Stack(Seen but = {})
{
    return FromTheBottom(page.Children("Turtle"), but);
}

/// Lifts a turtle out of the stack and lets it go just below the one that now stands at that rank.
Routine PutAt(Seen turtle, int rank)
{
    co_await PutInColumn(page.Children("Turtle"), turtle, rank, 60, 0.5f, 0.6f);
}

} // namespace

PLAYTHROUGH(StackTurtlePage)
{
    // A tap on a turtle that has kept its rank since the start sets it down where it stood.
    const Seen top = Stack().back();
    const Vec2 before = top.Position();
    co_await finger.Tap(top);
    co_await Seconds(0.5f);
    Expect(Distance(top.Position(), before) < 2, "a tapped turtle to stay in its slot");

    // The second largest is put at the bottom first.
    co_await PutAt(page["Turtle02"], 0);
    ExpectNotWon();
    // Then from the bottom up, the largest first, each turtle is slipped into its rank.
    for (int rank = 0; rank < 6; ++rank) {
        const Seen turtle = page["Turtle0" + std::to_string(rank + 1)];
        if (Stack()[rank] != turtle)
            co_await PutAt(turtle, rank);
    }
}
