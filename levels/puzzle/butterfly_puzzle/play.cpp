#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

Seen PlaceOf(Seen piece)
{
    return page[piece.Name() + "Trigger"];
}

} // namespace

PLAYTHROUGH(ButterflyPuzzlePage)
{
    co_await Seconds(1.5f); // the pieces drop to the rug
    // The head let go beside the board: it drops back into the heap.
    const Seen head = page["Head"];
    co_await finger.Carry(head, PlaceOf(head).Position() + Vec2(520, 0));
    co_await Seconds(1.5f);
    Expect(Distance(head.Position(), PlaceOf(head).Position()) > 500, "the head to drop again");
    ExpectNotWon();
    co_await PlacePieces(page.With("ButterflyPuzzlePieceController"), PlaceOf);
}
