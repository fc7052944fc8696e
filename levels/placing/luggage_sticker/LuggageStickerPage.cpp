#include "levels/placing/luggage_sticker/LuggageStickerPage.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr const char* enterName = "ColliderEnterCoroutine";
constexpr const char* exitName = "ColliderExitCoroutine";
/// The tint of a sticker that touches another.
constexpr Color touching{1, 0.5f, 0.5f, 1};
/// Shares of the way a second as the tint changes.
constexpr float tintRate = 5;
constexpr float homeSeconds = 0.2f;

} // namespace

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

void LuggageStickerController::Describe(Fields& fields)
{
    FoldPeelSticker::Describe(fields);
    fields("XYRange", XYRange);
}

void LuggageStickerController::OnCreate()
{
    FoldPeelSticker::OnCreate();
    page = node->GetAbove<LuggageStickerPage>();
    originPos = node->Position();
}

void LuggageStickerController::OnUpdate()
{
    isOk = isLimit && !isCollision;
    const Vec2 at = rt->AnchoredPosition();
    if (isLimit) {
        rt->SetAnchoredPosition({std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)});
    } else if (XYRange[1] < at.x && at.x < XYRange[0] && XYRange[3] < at.y && at.y < XYRange[2]) {
        maxX = XYRange[0];
        minX = XYRange[1];
        maxY = XYRange[2];
        minY = XYRange[3];
        isLimit = true;
    }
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
        FollowFinger(event.position);
        if (isLimit)
            return;
        KeepInReach();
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
    if (!isLimit)
        rt->MoveTo(originPos, homeSeconds);
    Audio().PlayEFF("tiezhifangxia");
}

void LuggageStickerController::OnCollisionStay(const Contact2D&)
{
    if (isCollision)
        return;
    isCollision = true;
    Stop(exitName);
    Start(enterName, TintTo(touching));
}

void LuggageStickerController::OnCollisionEnd(const Contact2D&)
{
    if (!isCollision)
        return;
    isCollision = false;
    Stop(enterName);
    Start(exitName, TintTo(Color()));
}

Routine LuggageStickerController::TintTo(Color to)
{
    const Color from = image->material.ColorOf("_MaskColor");
    for (float t = 0; t < 1;) {
        t += Time::Delta() * tintRate;
        image->material.Set("_MaskColor", Mix(from, to, std::min(t, 1.f)));
        co_await NextFrame();
    }
}

} // namespace game
