#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(GoosePuzzlePage)
{
    // The chest taken for the neck. The bow's place, which it also covers there, must not refuse the drop, and the
    // neck's place must open again once the chest is lifted.
    // Tried while the chest is loose and the neck's place free and clear: a taken place carries the name of its piece.
    const Seen chest = page["Chest"];
    const std::vector<Seen> pieces = page.With("GoosePuzzleController");
    // After random play, nor may a piece lie anywhere on the chest's way there, to be pushed along onto the place.
    const Vec2 wrongPlace = PlaceNamedFor(page["Neck"]).Position();
    const Rect from = chest.Bounds();
    const Rect way{glm::min(wrongPlace, from.min), glm::max(wrongPlace, from.max)};
    const bool isClear = std::ranges::none_of(pieces, [&](const Seen& piece) {
        return piece != chest && (IsUntouched() ? piece.Bounds().Contains(wrongPlace) : piece.Bounds().Overlaps(way));
    });
    if (isClear && PlaceNamedFor(page["Neck"]).Name() == "Neck" &&
        Distance(chest.Position(), PlaceNamedFor(chest).Position()) > 2) {
        co_await finger.Carry(chest, PlaceNamedFor(page["Neck"]));
        co_await Seconds(0.4f);
        Expect(Distance(chest.Position(), PlaceNamedFor(page["Neck"]).Position()) < 2,
               "the chest to take a wrong place");
        ExpectNotWon();
    }
    // Free spots on the cloth, for a piece that has been pushed over another's place.
    const std::vector<Vec2> aside{{-450, -800}, {0, -800}, {450, -800}, {-450, -1150}, {0, -1150}, {450, -1150}};
    co_await PlacePushedPieces(pieces, PlaceNamedFor, aside);
}
