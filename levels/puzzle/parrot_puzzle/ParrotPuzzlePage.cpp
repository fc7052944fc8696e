/*
 * Supplies the sounds and vibrations of the cut-outs and chooses by name which nodes count towards
 * the win.
 */
#include "levels/puzzle/parrot_puzzle/ParrotPuzzlePage.h"

namespace game {

REGISTER_COMPONENT(ParrotPuzzlePage);
REGISTER_COMPONENT(ParrotPuzzlePieceController);

void ParrotPuzzlePage::LevelCheckWin()
{
    // The match is case-sensitive and may be anywhere in the name: "bigpiece3" passes, "Piece3"
    // does not.
    WinIfPiecesAreOk(node, [](const std::string& name) { return name.find("piece") != std::string::npos; });
}

void ParrotPuzzlePieceController::OnDown()
{
    Audio().PlayEFF("zhizhang");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void ParrotPuzzlePieceController::OnUp(bool)
{
    Audio().PlayEFF("Paper_04");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void ParrotPuzzlePieceController::OnOk()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
}

} // namespace game
