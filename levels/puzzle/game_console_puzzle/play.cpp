#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(GameConsolePuzzlePage)
{
    // The cartridge, with its picture, taken for the screen. Lifted again, it must leave the screen's place open.
    const Seen cartridge = page["Cartridge"];
    co_await finger.Carry(cartridge, PlaceNamedFor(page["Screen"]));
    co_await Seconds(0.4f);
    Expect(Distance(cartridge.Position(), PlaceNamedFor(page["Screen"]).Position()) < 2,
           "the cartridge to take a wrong place");
    ExpectNotWon();
    co_await PlacePieces(page.With("GameConsolePuzzlePieceController"), PlaceNamedFor);
}
