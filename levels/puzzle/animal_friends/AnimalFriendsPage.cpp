/*
 * Adds vibration and wooden sounds to the template's handling of a piece; fitting one is marked by
 * a stronger vibration alone.
 */
#include "levels/puzzle/animal_friends/AnimalFriendsPage.h"

namespace game {

REGISTER_COMPONENT(AnimalFriendsPage);
REGISTER_COMPONENT(AnimalFriendsController);

void AnimalFriendsController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("mutoudala");
}

void AnimalFriendsController::OnUp(bool)
{
    // Plays alike wherever the animal is let go.
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("mutouhuala");
}

void AnimalFriendsController::OnOk()
{
    Vibrate(15, 0, 0.8f, 1);
}

} // namespace game
