/*
 * Each drag event that counts hands the razor's head to the page, which takes at most one tuft off
 * its list and lets it fall in a routine. The head itself is moved in OnUpdate, so a drag tests
 * the place it had at the last update. The list shrinks before a fall and the win is tested after
 * it.
 */
#include "levels/wipe/ui_shave/UIShavePage.h"

#include "engine/core/Random.h"
#include "toolkit/erase/Shaving.h"

namespace game {
namespace {

/// The razor's head lies this far above its grip, in canvas units.
constexpr float headAbove = 336;
/// A tuft under the head is passed over on a draw below this.
constexpr float passChance = 0.3f;
constexpr const char* hum = "tixudaoxunhuan";

} // namespace

REGISTER_COMPONENT(UIShavePage);
REGISTER_COMPONENT(ShaveController);

// The page

void UIShavePage::OnCreate()
{
    beardNode = node->Find("face/beardNode");
    beards = beardNode->Children();
    // The tufts move under the page node so that their anchored positions can be compared with
    // that of the head.
    for (const Ref<Node>& piece : beards)
        piece->SetParent(node);
}

void UIShavePage::OnStart()
{
    Audio().PlayAMB(hum);
}

void UIShavePage::CheckBeard(Ref<Node> rt)
{
    const Vec2 centre = rt->AnchoredPosition();
    const Vec2 half = rt->Size() / 2.f;
    for (auto it = beards.begin(); it != beards.end(); ++it) {
        const Vec2 at = (*it)->AnchoredPosition();
        const bool inside = centre.x - half.x < at.x && at.x < centre.x + half.x && centre.y - half.y < at.y &&
                            at.y < centre.y + half.y;
        // A tuft passed over leaves the scan running. With two under the head and even draws from
        // 0 to 1, the first goes in 70% of calls, the second in 0.3 × 0.7 = 21%, neither in 9%.
        if (!inside || Random::Float() < passChance)
            continue;
        const Ref<Node> piece = *it;
        beards.erase(it);
        Start(Drop(piece));
        return;
    }
}

Routine UIShavePage::Drop(Ref<Node> piece)
{
    Audio().CheckEff("guahuzi");
    Vibrate(10, 0, 0.5f, 0.8f);
    co_await DropOff(piece);
    CheckWin();
}

void UIShavePage::CheckWin()
{
    // Falls can overlap, so several may end with the list already empty; the first of them wins
    // and the rest return here.
    if (IsWin || !beards.empty())
        return;
    Audio().StopAMB(hum);
    Win();
}

// The razor

void ShaveController::OnCreate()
{
    page = node->GetAbove<UIShavePage>();
    triggerRt = page->node->Find("Trigger");
    target = node;
}

void ShaveController::OnUpdate()
{
    const Vec2 grip = node->AnchoredPosition();
    triggerRt->SetAnchoredPosition({grip.x, grip.y + headAbove});
}

void ShaveController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isDown = true;
    DragComponent::OnBeginDrag(event);
}

void ShaveController::OnDrag(const PointerEvent& event)
{
    if (!isDown || IsGameLevelPaused())
        return;
    DragComponent::OnDrag(event);
    page->CheckBeard(triggerRt);
}

void ShaveController::OnEndDrag(const PointerEvent& event)
{
    if (!std::exchange(isDown, false))
        return;
    DragComponent::OnEndDrag(event);
}

} // namespace game
