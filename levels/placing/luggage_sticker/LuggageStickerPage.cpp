#include "levels/placing/luggage_sticker/LuggageStickerPage.h"

namespace game {

REGISTER_COMPONENT(LuggageStickerPage);
REGISTER_COMPONENT(LuggageStickerController);

void LuggageStickerPage::CheckWin()
{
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

void LuggageStickerController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    BeginPeel(event.position);
    isOk = false;
    rt->SetZ(static_cast<float>(--page->ZDepth), Space::Anchored);
}

void LuggageStickerController::OnColliderDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    if (canMove) {
        FollowInArea(event.position);
        if (!isLimit)
            rt->SetZ(static_cast<float>(page->ZDepth), Space::Anchored);
        return;
    }
    if (PeelStep(event.position) != Peel::Freed)
        return;
    Audio().StopEFF("tiezhikaishi");
    Audio().PlayEFF("tiezhijieshu");
    if (isLimit)
        page->ShakeLuggage();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void LuggageStickerController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    EndPeel();
    page->CheckWin();
    GoHomeUnlessOnArea();
    Audio().PlayEFF("tiezhifangxia");
}

} // namespace game
