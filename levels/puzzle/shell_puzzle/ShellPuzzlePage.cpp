/*
 * Registers the page and its pieces and answers pressing, releasing and placing a shell with a
 * sound and a vibration; OnUp responds alike whether or not the area was reached.
 */
#include "levels/puzzle/shell_puzzle/ShellPuzzlePage.h"

namespace game {

REGISTER_COMPONENT(ShellPuzzlePage);
REGISTER_COMPONENT(ShellPuzzlePieceController);

void ShellPuzzlePieceController::OnDown()
{
    Audio().PlayRandomEFF({"beikedala", "beikezi"});
    Vibrate(17, 0, 0.8f, 0.6f);
}

void ShellPuzzlePieceController::OnUp(bool)
{
    Audio().CheckEff("suliaoka");
    Vibrate(13, 0, 0.8f, 0.2f);
}

void ShellPuzzlePieceController::OnOk()
{
    Audio().CheckEff("ding");
    Vibrate(20, 0, 0.8f, 1);
}

} // namespace game
