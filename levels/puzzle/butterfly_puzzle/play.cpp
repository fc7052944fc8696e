#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

Seen PlaceOf(Seen piece)
{
    return page[piece.Name() + "Trigger"];
}

/// Whether a piece lies in its place, where it takes no more grabs.
bool IsPlaced(Seen piece)
{
    constexpr float nearEnough = 10;
    return Distance(piece.Position(), PlaceOf(piece).Position()) < nearEnough;
}

} // namespace

PLAYTHROUGH(ButterflyPuzzlePage)
{
    co_await Seconds(1.5f); // the pieces drop to the rug
    // A piece let go beside the board, to the side with more room, drops back into the heap: the head, or after
    // random play has put it in, another piece still loose.
    const std::vector<Seen> pieces = page.With("ButterflyPuzzlePieceController");
    Seen loose = page["Head"];
    for (auto piece = pieces.begin(); IsPlaced(loose) && piece != pieces.end(); ++piece)
        loose = *piece;
    if (!IsPlaced(loose)) {
        const Vec2 place = PlaceOf(loose).Position();
        const float side = place.x > Screen::size.x / 2 + 1 ? -1 : 1;
        co_await finger.Carry(loose, place + Vec2(side * 520, 0));
        co_await Seconds(1.5f);
        Expect(Distance(loose.Position(), PlaceOf(loose).Position()) > 500, "the piece to drop again");
        ExpectNotWon();
    }
    co_await PlacePieces(pieces, PlaceOf);
}
