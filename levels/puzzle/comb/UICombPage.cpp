/*
 * Gives the template's press, release and fit hooks their feedback; a release only vibrates,
 * leaving the sound to OnOk.
 */
#include "levels/puzzle/comb/UICombPage.h"

namespace game {

REGISTER_COMPONENT(UICombPage);
REGISTER_COMPONENT(CombController);

void CombController::OnDown()
{
    Audio().PlayEFF("shuzinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void CombController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
}

void CombController::OnOk()
{
    Audio().PlayEFF("shuzifangxia");
    Vibrate(15, 0, 1, 1);
}

} // namespace game
