#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(GameConsolePuzzlePage)
{
    // The cartridge, with its picture, taken for the screen. Lifted again, it must leave the screen's place open. Tried
    // while the cartridge is loose and the screen's place free and clear, with no piece lying over any of it, which
    // would knock the cartridge off again: a taken place carries the name of its piece.
    const Seen cartridge = page["Cartridge"];
    const std::vector<Seen> pieces = page.With("GameConsolePuzzlePieceController");
    // After random play, nor may a piece lie anywhere on the way there, to be pushed along onto the place.
    const Rect wrongPlace = PlaceNamedFor(page["Screen"]).Bounds(), from = cartridge.Bounds();
    const Rect way =
        IsUntouched() ? wrongPlace : Rect{glm::min(wrongPlace.min, from.min), glm::max(wrongPlace.max, from.max)};
    const bool isClear = std::ranges::none_of(
        pieces, [&](const Seen& piece) { return piece != cartridge && piece.Bounds().Overlaps(way); });
    if (isClear && PlaceNamedFor(page["Screen"]).Name() == "Screen" &&
        Distance(cartridge.Position(), PlaceNamedFor(cartridge).Position()) > 2) {
        co_await finger.Carry(cartridge, PlaceNamedFor(page["Screen"]));
        co_await Seconds(0.4f);
        Expect(Distance(cartridge.Position(), PlaceNamedFor(page["Screen"]).Position()) < 2,
               "the cartridge to take a wrong place");
        ExpectNotWon();
    }
    // Free spots on the mat, for a piece that has been pushed over another's place.
    const std::vector<Vec2> aside{{-450, -780}, {0, -780}, {450, -780}, {-450, -1150}, {0, -1150}, {450, -1150}};
    co_await PlacePushedPieces(pieces, PlaceNamedFor, aside);
}
