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
    co_await PlacePieces(page.With("GoosePuzzleController"), PlaceNamedFor);
}
