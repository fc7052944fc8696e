#include "levels/physics/marbles/UIMarblesPage.h"

#include <charconv>

namespace game {

REGISTER_COMPONENT(UIMarblesPage);
REGISTER_COMPONENT(marblesController);
REGISTER_COMPONENT(SpinningPin);

void SpinningPin::Describe(Fields& fields)
{
    fields("spin", spin);
}

void SpinningPin::OnStart()
{
    node->Get<Body2D>()->angularVelocity = spin;
}

void marblesController::OnCreate()
{
    page = node->GetAbove<UIMarblesPage>();
    rt = node;
    rig2D = node->Get<Body2D>();
    defaultPos = node->Position();
    ResetMarbles();
}

void marblesController::ResetMarbles()
{
    canDrag = true;
    rig2D->SetPosition(Vec2(defaultPos));
    rig2D->velocity = {};
    rig2D->gravityScale = 0;
    rig2D->angularVelocity = 0;
}

void marblesController::OnPointerDown(const PointerEvent& event)
{
    if (!canDrag || IsGameLevelPaused())
        return;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
}

void marblesController::OnDrag(const PointerEvent& event)
{
    if (!canDrag || IsGameLevelPaused())
        return;
    // Sideways only: the walls of the drop lane stop it at either side.
    rig2D->MovePosition({event.WorldPosition().x + posDelta.x, node->Position().y});
}

void marblesController::OnPointerUp(const PointerEvent&)
{
    if (!canDrag || IsGameLevelPaused())
        return;
    rig2D->gravityScale = 5;
    canDrag = false;
}

void marblesController::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("zhuangqiu");
    Vibrate(17, 0, 0.8f, 0.7f);
}

std::optional<int> marblesController::SlotNumber(std::string_view name)
{
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return number;
}

void marblesController::OnTriggerEnd(const Contact2D& other)
{
    // Only a marble that falls out through the bottom has chosen its slot; one that bounces back up has not.
    if (node->Position().y >= other.node->Position().y)
        return;
    // The board's other zones, such as the drop lane, bear names, not numbers, and decide nothing.
    const std::optional<int> slot = SlotNumber(other.node->name);
    if (!slot)
        return;
    if (*slot == 1) {
        Audio().PlayEFF("zhuangqiudefen");
        page->Win();
        return;
    }
    Audio().PlayEFF("cuowu");
    page->Failed();
    ResetMarbles();
}

} // namespace game
