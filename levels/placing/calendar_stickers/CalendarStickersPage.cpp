/*
 * Gives the number stickers their page, sounds and shakes, and looks for the win each time one is
 * placed: no number sticker among the page's children may be left unplaced.
 */
#include "levels/placing/calendar_stickers/CalendarStickersPage.h"

namespace game {

REGISTER_COMPONENT(CalendarStickersPage);
REGISTER_COMPONENT(CalendarNumsController);

void CalendarStickersPage::CheckWin()
{
    // A page already won is not won again.
    if (IsWin)
        return;
    for (const Ref<Node>& child : node->Children())
        if (const auto sticker = child->Get<CalendarNumsController>(); sticker && !sticker->isOk)
            return;
    Win();
}

void CalendarNumsController::OnCreate()
{
    SpotSticker::OnCreate();
    page = node->GetAbove<CalendarStickersPage>();
}

void CalendarNumsController::OnFreed()
{
    Audio().PlayEFF("rilisijieshu");
    Vibrate(15, 0, 0.6f, 0.4f);
    Plugins().ShakeScreen(page->node, 0.08f, 0.5f, 10);
}

} // namespace game
