/*
 * A dropped sticker has the page look through its children, and the level is won once no sticker
 * among them still has isOk false.
 */
#include "levels/placing/luggage_sticker/LuggageStickerPage.h"

namespace game {

REGISTER_COMPONENT(LuggageStickerPage);
REGISTER_COMPONENT(LuggageStickerController);

void LuggageStickerPage::CheckWin()
{
    // Children without a sticker component are passed over and cannot hold up the win.
    for (const Ref<Node>& child : node->Children())
        if (const auto sticker = child->Get<LuggageStickerController>(); sticker && !sticker->isOk)
            return;
    Win();
}

void LuggageStickerPage::ShakeLuggage()
{
    luggage->ShakePosition(0.1f, {.strength = Vec3(18, 18, 0), .vibrato = 60, .randomness = 90, .fadeOut = true});
}

void LuggageStickerController::OnCreate()
{
    AreaSticker::OnCreate();
    page = node->GetAbove<LuggageStickerPage>();
}

void LuggageStickerController::OnDrop()
{
    page->CheckWin();
    GoHomeUnlessOnArea();
}

} // namespace game
