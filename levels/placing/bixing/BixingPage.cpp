#include "levels/placing/bixing/BixingPage.h"

#include <ranges>

namespace game {
namespace {

/// A held hand lies in front of the other, and a resting one behind it.
constexpr float heldZ = -5;
constexpr float restingZ = -1;

} // namespace

REGISTER_COMPONENT(BixingPage);
REGISTER_COMPONENT(BixingHandController);

void BixingPage::CheckWin()
{
    if (IsWin)
        return;
    const std::vector<Ref<Node>> hands = node->Children();
    for (const Ref<Node>& hand : hands | std::views::drop(1)) {
        const Ref<BixingHandController> controller = hand->Get<BixingHandController>();
        if (!controller || !controller->IsOk)
            return;
    }
    Win();
}

void BixingHandController::Describe(Fields& fields)
{
    fields("leftUp", leftUp);
    fields("rightDown", rightDown);
}

void BixingHandController::OnCreate()
{
    page = node->GetAbove<BixingPage>();
    finger1 = node->Child(0)->Add<FingerMono>();
    finger2 = node->Child(1)->Add<FingerMono>();
}

void BixingHandController::OnUpdate()
{
    IsOk = finger1->IsEnter && finger2->IsEnter;
    if (std::exchange(checkAfterPause, false))
        page->CheckWin();
}

void BixingHandController::OnColliderPress(const PointerEvent& event)
{
    if (IsLocked())
        return;
    Audio().PlayEFF("yidong");
    Vibrate(15, 0, 0.8f, 0.8f);
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
}

void BixingHandController::OnColliderDrag(const PointerEvent& event)
{
    if (IsLocked())
        return;
    const Vec2 to = event.WorldPosition() + Vec2(posDelta);
    node->SetPosition(Vec3(std::clamp(to.x, leftUp.x, rightDown.x), std::clamp(to.y, rightDown.y, leftUp.y), heldZ));
}

void BixingHandController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    // A release always ends the hold, also the one that a pause makes as it lets every finger go.
    Vibrate(15, 0, 0.8f, 0.4f);
    node->SetZ(restingZ);
    Audio().StopEFF("yidong");
    if (IsGameLevelPaused())
        checkAfterPause = true;
    else
        page->CheckWin();
}

} // namespace game
