/*
 * Answers each of the three piece events with a vibration and a clip of its own; OnUp ignores
 * whether the piece was over an area.
 */
#include "levels/puzzle/fish_block/FishBlockPage.h"

namespace game {

REGISTER_COMPONENT(FishBlockPage);
REGISTER_COMPONENT(FishBlockController);

void FishBlockController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("suliao1");
}

void FishBlockController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("suliaoka");
}

void FishBlockController::OnOk()
{
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("suliaokala");
}

} // namespace game
