#include "levels/placing/stack_plates/StackPlatesPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float poseSeconds = 0.15f;
constexpr float heldScale = 1.1f;
/// A plate let go out of turn lies tilted by up to this much.
constexpr int mostTilt = 30;
/// How near the middle a plate must be let go, in anchored units.
constexpr float stackReach = 150;
constexpr float swingSeconds = 0.08f;
constexpr float landSeconds = 0.25f;

} // namespace

REGISTER_COMPONENT(StackPlatesPage);
REGISTER_COMPONENT(PlateController);

void StackPlatesPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<PlateController> plate = child->Get<PlateController>(); plate && !plate->isOk)
            return;
    Win();
}

void PlateController::OnCreate()
{
    uIDepth = UIDepth::Of(node);
    shadowDepth = UIDepth::Of(node->Find("shadow"));
    page = node->GetAbove<StackPlatesPage>();
}

void PlateController::SetOrder(int order)
{
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    // Its shadow falls on the plate below.
    shadowDepth->SetOrder(SortingLayer::GameUI, order - 1);
}

void PlateController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    Audio().PlayEFF("panzinaqi");
    Vibrate(15, 0, 0.6f, 1);
    SetOrder(page->maxDepth++);
    page->currentZ -= 0.5f;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->KillTweens();
    node->ScaleTo(heldScale, poseSeconds);
    node->RotateTo(0, poseSeconds);
}

void PlateController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    // Within the page, and wholly where a finger can take it again.
    const Vec2 half = page->node->Size() / 2.f;
    node->SetPosition(event.WorldPosition() + posDelta);
    const Vec2 bounded = glm::clamp(node->AnchoredPosition(), -half, half);
    node->SetAnchoredPosition(Reach::Nearest(node, bounded, Space::Anchored));
    node->SetZ(page->currentZ, Space::Anchored);
}

void PlateController::OnColliderRelease(const PointerEvent&)
{
    if (isOk)
        return;
    Audio().PlayEFF("panzifangxia");
    Vibrate(15, 0, 0.6f, 0.2f);
    node->KillTweens();
    node->ScaleTo(1, poseSeconds);
    node->RotateTo(static_cast<float>(Random::Int(-mostTilt, mostTilt)), poseSeconds);
    CheckOK();
}

void PlateController::CheckOK()
{
    const int number = node->name.back() - '0';
    if (number != page->currentIndex || glm::length(node->AnchoredPosition()) >= stackReach)
        return;
    node->KillTweens();
    node->ScaleTo(1, 0.1f);
    node->RotateTo(0, 0.1f);
    // A little past the middle first, as if it slid on the one below.
    node->MoveTo(Vec2(node->Position()) * -0.2f, swingSeconds).OnComplete(this, [this, number] {
        Audio().PlayEFF("zhengque");
        Vibrate(15, 0, 0.5f, 0.4f);
        isOk = true;
        if (const Ref<Collider2D> collider = node->Get<Collider2D>())
            collider->DestroyNow();
        ++page->currentIndex;
        page->CheckWin();
        SetOrder(number);
        node->MoveTo(Vec2(0, 0), landSeconds);
    });
}

} // namespace game
