/*
 * Gives each piece event a clip and a vibration. Letting go sounds the same wherever it happens,
 * since OnUp ignores its argument.
 */
#include "levels/puzzle/lobster_puzzle/LobsterPuzzlePage.h"

namespace game {

REGISTER_COMPONENT(LobsterPuzzlePage);
REGISTER_COMPONENT(LobsterPuzzleController);

void LobsterPuzzleController::OnDown()
{
    Audio().PlayEFF("suliaoka");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void LobsterPuzzleController::OnUp(bool)
{
    Audio().PlayEFF("suliaoda2");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void LobsterPuzzleController::OnOk()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
}

} // namespace game
