#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(GoosePuzzlePage)
{
    // The chest taken for the neck. The bow's place, which it also covers there, must not refuse the drop, and the
    // neck's place must open again once the chest is lifted.
    const Seen chest = page["Chest"];
    co_await finger.Carry(chest, PlaceNamedFor(page["Neck"]));
    co_await Seconds(0.4f);
    Expect(Distance(chest.Position(), PlaceNamedFor(page["Neck"]).Position()) < 2, "the chest to take a wrong place");
    ExpectNotWon();
    // Free spots on the cloth, for a piece that has been pushed over another's place.
    const std::vector<Vec2> aside{{-450, -800}, {0, -800}, {450, -800}, {-450, -1150}, {0, -1150}, {450, -1150}};
    co_await PlacePushedPieces(page.With("GoosePuzzleController"), PlaceNamedFor, aside);
}
