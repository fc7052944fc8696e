/*
 * Gives the fossils a clip and a vibration for each piece event, and limits the win check to nodes
 * whose names pass a filter.
 */
#include "levels/puzzle/dinosaur_fossil/DinosaurFossilPage.h"

namespace game {

REGISTER_COMPONENT(DinosaurFossilPage);
REGISTER_COMPONENT(DinosaurPieceController);

void DinosaurFossilPage::LevelCheckWin()
{
    // "Piece04" passes the filter, while a node named "Rock" is left out of the check.
    WinIfPiecesAreOk(node, [](const std::string& name) { return name.starts_with("Piece"); });
}

void DinosaurPieceController::OnDown()
{
    Audio().PlayEFF("hualagua");
    Vibrate(15, 0, 0.8f, 0.6f);
}

void DinosaurPieceController::OnUp(bool)
{
    Audio().PlayEFF("kongxingutou");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void DinosaurPieceController::OnOk()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 1, 1);
}

} // namespace game
