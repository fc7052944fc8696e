#include "levels/placing/lay_dish/LayDishPage.h"

#include <cmath>

#include "engine/input/Input.h"

namespace game {
namespace {

/// How far either way a dish slides, in world and in anchored units.
constexpr float worldReach = 6;
constexpr float anchoredReach = 500;
/// A dish this near the runner snaps onto it.
constexpr float snapReach = 50;
constexpr float snapSeconds = 0.25f;

} // namespace

REGISTER_COMPONENT(LayDishPage);
REGISTER_COMPONENT(DishController);

void LayDishPage::OnUpdate()
{
    if (!IsWin && okCount == dishesToWin)
        Win();
}

void DishController::OnCreate()
{
    page = node->GetAbove<LayDishPage>();
}

void DishController::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    Vec3 at = node->Position();
    node->SetPosition(Vec3(std::clamp(at.x, -worldReach, worldReach), at.y, 0));
    node->SetX(std::clamp(node->AnchoredPosition().x, -anchoredReach, anchoredReach), Space::Anchored);

    // One set down near the runner, or lying there from the start.
    if (!isDown && !isOk && std::abs(node->AnchoredPosition().x) < snapReach)
        SnapOn();

    if (Input::WasPressed())
        lastMousePos = Input::Position();
    if (isDown) {
        const Vec2 pointer = Input::Position();
        const int dir = pointer.x > lastMousePos.x ? -1 : pointer.x < lastMousePos.x ? 1 : lastDir;
        if (dir != lastDir) {
            lastDir = dir;
            Audio().CheckEff("panziyidong");
        }
        lastMousePos = pointer;
    }
    if (Input::WasReleased())
        lastDir = 0;
}

void DishController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    isDown = true;
    node->KillTweens();
    if (isOk) {
        --page->okCount;
        isOk = false;
    }
    posDelta = Vec2(node->Position()) - event.WorldPosition();
}

void DishController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    const float x = std::clamp(event.WorldPosition().x + posDelta.x, -worldReach, worldReach);
    node->SetPosition(Vec3(x, node->Position().y, 0));
}

void DishController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin)
        return;
    // A release always ends the hold, in a pause too; the dish then snaps once the level runs again.
    isDown = false;
    Audio().StopEFF("panziyidong");
    if (IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    if (!isOk && std::abs(node->AnchoredPosition().x) < snapReach) {
        SnapOn();
        Audio().PlayEFF("panziding");
        Vibrate(18, 0, 1, 1);
    }
}

void DishController::SnapOn()
{
    node->KillTweens();
    node->MoveXTo(0, snapSeconds, Space::Anchored);
    isOk = true;
    ++page->okCount;
}

} // namespace game
