#include "levels/cut/cactus/UICactusPage.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/helpers/SpineHelper.h"
#include "toolkit/rotators/Pointing.h"

namespace game {
namespace {

/// Pixels of pull from where the drag began before a thorn comes loose.
constexpr float looseDistance = 30;
/// Degrees a stuck thorn leans either way.
constexpr float mostLean = 30;
constexpr float dropSeconds = 0.5f;
constexpr Shake cactusShake{.strength = Vec3(0.5f), .vibrato = 10, .randomness = 90, .fadeOut = true};
constexpr float shakeSeconds = 0.5f;
/// So far above and either side that only the starting height bounds the drag; reach does the rest.
constexpr float unbounded = 1e6f;

} // namespace

REGISTER_COMPONENT(UICactusPage);
REGISTER_COMPONENT(ThornController);

// The page

void UICactusPage::OnCreate()
{
    cactus = node->Find("cactus");
}

void UICactusPage::CheckWin()
{
    for (const Ref<Node>& thorn : cactus->Children())
        if (thorn->IsActive())
            return;
    const Ref<Node> flower = node->Find("spine_flower");
    flower->SetActive(true);
    SpineHelper::PlayAnimation(flower->Get<Skeleton>(), 0, "animation", false);
    Win();
}

// A thorn

void ThornController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UICactusPage>();
}

void ThornController::OnStart()
{
    DragComponent::OnStart();
    SetBoundary(-unbounded, unbounded, target->AnchoredPosition().y, unbounded);
}

void ThornController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    beginPos = event.position;
    DragComponent::OnBeginDrag(event);
}

void ThornController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    if (Distance(event.position, beginPos) > looseDistance) {
        if (isFirst) {
            Vibrate(20, 0, 0.7f, 0.7f);
            Log("Vibrate: 20");
            isFirst = false;
            const std::vector<std::string> pops{"baci", "baci2", "baci3"};
            Audio().PlayRandomEFF(pops);
            node->Parent()->ShakeRotation(shakeSeconds, cactusShake);
        }
        DragComponent::OnDrag(event);
        return;
    }
    const float lean = PointUpAxis(*node, event.position);
    node->SetAngle(std::clamp(lean, -mostLean, mostLean), Space::Local);
}

void ThornController::OnEndDrag(const PointerEvent& event)
{
    DragComponent::OnEndDrag(event);
    if (isFirst)
        return;
    // Below the bottom of the screen, by the thorn's own length.
    const Ref<Camera> camera = Camera::Main();
    const Vec2 under{camera->WorldToScreen(node->Position()).x, -node->Size().y};
    node->MoveYTo(camera->ScreenToWorld(under).y, dropSeconds).OnComplete(this, [this] {
        node->SetActive(false);
        page->CheckWin();
    });
}

} // namespace game
