/*
 * Gives the pieces of a table-laying puzzle their sounds: the start hook chooses clips by node
 * name, and the press, release and placement hooks play them.
 */
#include "levels/puzzle/western_food/UIWesternFoodPage.h"

namespace game {

REGISTER_COMPONENT(UIWesternFoodPage);
REGISTER_COMPONENT(TableclothController);

void TableclothController::OnStart()
{
    NormalPuzzlePieceControllerTemplate::OnStart();
    if (node->name == "tablecloth") {
        donwSFX = "bunaqi";
        upSFX = "bufangxia";
    } else if (node->name == "food") {
        // No release clip is set here, so OnUp stays silent for food.
        donwSFX = "panzinaqi";
    } else if (node->name == "fork" || node->name == "knife") {
        donwSFX = "chazinaqi";
        upSFX = "chazifangxia";
    }
}

void TableclothController::OnDown()
{
    if (!donwSFX.empty())
        Audio().PlayEFF(donwSFX);
}

void TableclothController::OnUp(bool)
{
    if (!upSFX.empty())
        Audio().PlayEFF(upSFX);
}

void TableclothController::OnOk()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.7f, 0.4f);
}

} // namespace game
