/*
 * Registers the page and its pieces and gives a piece its sound and vibration on press, release
 * and placing; the release cue ignores whether the piece reached its area.
 */
#include "levels/puzzle/shell_block/ShellBlockPage.h"

namespace game {

REGISTER_COMPONENT(ShellBlockPage);
REGISTER_COMPONENT(ShellBlockController);

void ShellBlockController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayRandomEFF({"beikedala", "beikezi"});
}

void ShellBlockController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("suliaoka");
}

void ShellBlockController::OnOk()
{
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("ding");
}

} // namespace game
