/*
 * Wins the page once none of its direct children is a sticker still loose: each sticker placed has
 * the page check them all again, and sounds mark its coming free and its landing.
 */
#include "levels/placing/paste_grapes/PasteGrapesPage.h"

namespace game {

REGISTER_COMPONENT(PasteGrapesPage);
REGISTER_COMPONENT(PasteGrapesController);

void PasteGrapesPage::CheckWin()
{
    for (const Ref<Node>& child : node->Children())
        if (const auto sticker = child->Get<PasteGrapesController>(); sticker && !sticker->isOk)
            return;
    Win();
}

void PasteGrapesController::OnCreate()
{
    SpotSticker::OnCreate();
    page = node->GetAbove<PasteGrapesPage>();
}

void PasteGrapesController::OnFreed()
{
    Audio().PlayEFF("tiezhijieshu");
    Vibrate(15, 0, 0.6f, 0.4f);
}

void PasteGrapesController::OnPlaced()
{
    page->CheckWin();
    Audio().PlayEFF("ding");
}

} // namespace game
