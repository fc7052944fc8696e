/*
 * Gives biscuits their feedback. A release first tries AcceptGroupSlot, and the plain landing
 * sound is left for a refused biscuit that was let go inside the area.
 */
#include "levels/puzzle/cookies/CookiesPage.h"

namespace game {

REGISTER_COMPONENT(CookiesPage);
REGISTER_COMPONENT(CookiesController);

void CookiesController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("binggannaqi");
}

void CookiesController::OnUp(bool isEnterArea)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    if (AcceptGroupSlot())
        Audio().PlayEFF("ding");
    else if (isEnterArea)
        Audio().PlayRandomEFF({"bingganfangxia", "bingganfangxia2"});
}

void CookiesController::OnOk()
{
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("ding");
}

} // namespace game
