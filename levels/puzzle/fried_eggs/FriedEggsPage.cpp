/*
 * Makes an egg vibrate at each piece event; picking up and letting go also play a clip, while OnOk
 * adds none.
 */
#include "levels/puzzle/fried_eggs/FriedEggsPage.h"

namespace game {

REGISTER_COMPONENT(FriedEggsPage);
REGISTER_COMPONENT(FriedEggsController);

void FriedEggsController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("yitanrou");
}

void FriedEggsController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("kala");
}

void FriedEggsController::OnOk()
{
    Vibrate(15, 0, 1, 1);
}

} // namespace game
