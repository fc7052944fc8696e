/*
 * Adds sound and vibration to the moments when a chunk is taken, let go and fitted; the rest of
 * its behaviour comes from the template.
 */
#include "levels/puzzle/amber_puzzle/AmberPuzzlePage.h"

namespace game {

REGISTER_COMPONENT(AmberPuzzlePage);
REGISTER_COMPONENT(AmberPuzzlePieceController);

void AmberPuzzlePieceController::OnDown()
{
    Audio().PlayEFF("shitouda2");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void AmberPuzzlePieceController::OnUp(bool)
{
    // The flag is ignored, so each release sounds alike.
    Audio().PlayEFF("shitoukala");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void AmberPuzzlePieceController::OnOk()
{
    Vibrate(15, 0, 1, 1);
}

} // namespace game
