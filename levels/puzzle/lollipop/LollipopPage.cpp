/*
 * Plays a clip and vibrates when a sweet is picked up or fits; letting go is answered by OnUp with
 * a vibration alone.
 */
#include "levels/puzzle/lollipop/LollipopPage.h"

namespace game {

REGISTER_COMPONENT(LollipopPage);
REGISTER_COMPONENT(LollipopPieceController);

void LollipopPieceController::OnDown()
{
    Audio().PlayEFF("suliaoka");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void LollipopPieceController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
}

void LollipopPieceController::OnOk()
{
    Audio().PlayEFF("tangguoda");
    Vibrate(18, 0, 1, 1);
}

} // namespace game
