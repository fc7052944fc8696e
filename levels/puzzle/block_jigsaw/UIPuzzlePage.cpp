/*
 * Gives the blocks their sounds on top of the template's handling; of the three moments, only the
 * fitting of a block also vibrates.
 */
#include "levels/puzzle/block_jigsaw/UIPuzzlePage.h"

namespace game {

REGISTER_COMPONENT(UIPuzzlePage);
REGISTER_COMPONENT(Chip_PuzzleController);

void Chip_PuzzleController::OnDown()
{
    Audio().PlayEFF("suliao1");
}

void Chip_PuzzleController::OnUp(bool)
{
    Audio().PlayEFF("suliaoka");
}

void Chip_PuzzleController::OnOk()
{
    Audio().PlayEFF("suliaokala");
    Vibrate(15, 0, 0.8f, 0.4f);
}

} // namespace game
