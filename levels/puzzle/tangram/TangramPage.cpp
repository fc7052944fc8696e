/*
 * Gives the tangram shapes their sounds and vibrations; release feels the same wherever a shape
 * lands.
 */
#include "levels/puzzle/tangram/TangramPage.h"

namespace game {

REGISTER_COMPONENT(TangramPage);
REGISTER_COMPONENT(TangramController);

void TangramPage::LevelCheckWin()
{
    // The word may stand anywhere in the name: "piece3" passes, "shadow" does not.
    WinIfPiecesAreOk(node, [](const std::string& name) { return name.find("piece") != std::string::npos; });
}

void TangramController::OnDown()
{
    Audio().PlayEFF("suliao1");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void TangramController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("suliaoka");
}

void TangramController::OnOk()
{
    Vibrate(15, 0, 1, 1);
}

} // namespace game
