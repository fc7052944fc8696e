/*
 * Gives a plate its feedback through the shared piece template: sound and vibration when taken,
 * vibration alone when let go, sound alone when seated.
 */
#include "levels/puzzle/plate/UIPlatePage.h"

namespace game {

REGISTER_COMPONENT(UIPlatePage);
REGISTER_COMPONENT(Chip_PlateController);

void Chip_PlateController::OnDown()
{
    Audio().PlayEFF("panzinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void Chip_PlateController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.6f);
}

void Chip_PlateController::OnOk()
{
    Audio().PlayEFF("panzifangxia");
}

} // namespace game
