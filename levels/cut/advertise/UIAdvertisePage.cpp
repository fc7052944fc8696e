/*
 * Turns a drag into peeling: OnBeginDrag takes the first tagged sticker under the finger, OnDrag
 * tears it loose past a set distance, and OnEndDrag drops it and checks for the win. target and
 * isDrop carry the gesture between these handlers, and isDrop becomes true only while there is a
 * target. A sticker's tag, not its existence, tells whether it still counts as stuck.
 */
#include "levels/cut/advertise/UIAdvertisePage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"

namespace game {
namespace {

const char* const stickerTag = "adv";
/// Pixels that a sticker must be pulled from the grab before it comes off.
constexpr float tearDistance = 200;
constexpr float wobbleSeconds = 1;
constexpr float spinSeconds = 1;
constexpr float fallSeconds = 2;
/// The world height to which a dropped sticker falls, well below the screen.
constexpr float fallenY = -25;

} // namespace

REGISTER_COMPONENT(UIAdvertisePage);

void UIAdvertisePage::OnCreate()
{
    spine_ad = node->Get<Skeleton>("spine_ad");
    stickerNode = node->Find("stickerNode");
}

void UIAdvertisePage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    target = nullptr;
    isDrop = false;
    beginPos = {};
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->tag == stickerTag) {
            Grab(graphic->node, event.position);
            return;
        }
}

void UIAdvertisePage::Grab(Ref<Node> sticker, Vec2 at)
{
    beginPos = at;
    target = sticker;
    // The counter only grows, so the sticker grabbed last gets a higher order than those grabbed
    // before it, beginning with 161.
    UIDepth::Of(sticker)->SetOrder(SortingLayer::GameUI, ++order);
    sticker->ShakeRotation(wobbleSeconds, {.strength = Vec3(1), .vibrato = 10, .randomness = 90, .fadeOut = true})
        .OnComplete(this, [this, sticker] { Settle(sticker); });
    PlayAnimation(sticker);
}

void UIAdvertisePage::PlayAnimation(Ref<Node> tar)
{
    // A sticker grabbed again before it has settled is already listed and already shows its
    // corner.
    if (std::ranges::find(advs, tar) != advs.end())
        return;
    advs.push_back(tar);
    const Ref<Image> image = tar->Get<Image>();
    image->color = image->color.WithAlpha(0);
    tar->Find("back")->SetActive(true);
}

void UIAdvertisePage::Settle(Ref<Node> sticker)
{
    std::erase(advs, sticker);
    const Ref<Image> image = sticker->Get<Image>();
    image->color = image->color.WithAlpha(1);
    sticker->Find("back")->SetActive(false);
}

void UIAdvertisePage::OnDrag(const PointerEvent& event)
{
    if (!target || IsGameLevelPaused())
        return;
    if (!isDrop) {
        // Exactly 200 still holds: a pull of (60, -100) is about 117 long and leaves the sticker
        // in place. Once it is loose the distance is no longer checked, so bringing it back does
        // not stick it on again.
        if (Distance(event.position, beginPos) <= tearDistance)
            return;
        Audio().PlayRandomEFF({"tiezhisidiao", "tiezhi1", "tiezhi2"});
        Vibrate(15, 0, 0.8f, 0.8f);
        isDrop = true;
    }
    target->SetPosition(Vec3(event.WorldPosition(), 0));
}

void UIAdvertisePage::OnEndDrag(const PointerEvent&)
{
    if (isDrop) {
        DropDown(target);
        CheckWin();
    }
    // A drag that begins while the level is paused takes no sticker; it must not find the last one still held.
    isDrop = false;
    target = nullptr;
}

void UIAdvertisePage::DropDown(Ref<Node> tar)
{
    // The tag must change before OnEndDrag calls CheckWin, because the node lives on for the two
    // seconds of its fall and would otherwise hold up the win. Without the tag it cannot be
    // grabbed again either.
    tar->tag = "Untagged";
    tar->RotateTo(Vec3(0, 0, static_cast<float>(Random::Int(-50, 50))), spinSeconds);
    tar->MoveYTo(fallenY, fallSeconds).OnComplete(this, [tar] { tar->Destroy(); });
}

void UIAdvertisePage::CheckWin()
{
    for (const Ref<Node>& sticker : stickerNode->Children())
        if (sticker->tag == stickerTag)
            return;
    spine_ad->node->SetActive(true);
    Audio().PlayEFF("boliliang");
    Win();
}

} // namespace game
