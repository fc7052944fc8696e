/*
 * Reacts to a sticker being dropped or torn off, and wins once no sticker among the page's
 * children is off the bread.
 */
#include "levels/placing/bread_stick/BreadStickPage.h"

namespace game {

REGISTER_COMPONENT(BreadStickPage);
REGISTER_COMPONENT(BreadStickerController);

void BreadStickPage::CheckWin()
{
    if (IsWin)
        return;
    // Children that carry no sticker are passed over, so only a sticker not yet settled holds the
    // win back.
    for (const Ref<Node>& child : node->Children())
        if (const auto sticker = child->Get<BreadStickerController>(); sticker && !sticker->isOk)
            return;
    Win();
}

void BreadStickPage::ShakeLuggage()
{
    bread->ShakePosition(0.1f, {.strength = Vec3(18, 18, 0), .vibrato = 60, .randomness = 90, .fadeOut = true});
}

void BreadStickerController::OnCreate()
{
    AreaSticker::OnCreate();
    page = node->GetAbove<BreadStickPage>();
}

/// The sticker starts home before the win is looked at.
void BreadStickerController::OnDrop()
{
    GoHomeUnlessOnArea();
    page->CheckWin();
}

} // namespace game
