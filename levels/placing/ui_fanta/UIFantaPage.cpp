/*
 * Keeps a flag on each ball that says whether it lies in an area of its own name, and wins the
 * level once no ball's flag is down. Trigger contacts set and clear the flag, and each contact
 * that sets it asks the page to check again. Drag events mostly just store the pointer; the ball
 * is moved in OnUpdate, so it keeps following a finger that rests.
 */
#include "levels/placing/ui_fanta/UIFantaPage.h"

namespace game {
namespace {

constexpr float wonGravityScale = 3;

} // namespace

REGISTER_COMPONENT(UIFantaPage);
REGISTER_COMPONENT(Ball_FantaController);

void UIFantaPage::OnCreate()
{
    ballNode = node->Find("ball");
}

void UIFantaPage::CheckWin()
{
    // Children without a Ball_FantaController are passed over, so they cannot hold up the win.
    for (const Ref<Node>& ball : node->Find("ball")->Children())
        if (const Ref<Ball_FantaController> each = ball->Get<Ball_FantaController>(); each && !each->isOk)
            return;
    Win();
}

void Ball_FantaController::Describe(Fields& fields)
{
    SuperDragComponent::Describe(fields);
    fields("page", page);
}

void Ball_FantaController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIFantaPage>();
}

void Ball_FantaController::OnBeginDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    SuperDragComponent::OnBeginDrag(event);
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("qizinaqi");
    isDown = true;
    // Stored at once because OnUpdate drags with it from now on, even before the first OnDrag
    // arrives.
    pointerData = event;
}

void Ball_FantaController::OnDrag(const PointerEvent& event)
{
    // The ball follows in the frame's update, from the last event.
    if (!page->IsWin)
        pointerData = event;
}

void Ball_FantaController::OnEndDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    pointerData = event;
    SuperDragComponent::OnEndDrag(event);
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("qizifangxia");
    isDown = false;
}

void Ball_FantaController::OnUpdate()
{
    // The win is tested before isDown: a ball still held at that moment stops following the
    // finger, though its isDown stays true.
    if (page->IsWin)
        rig2D->gravityScale = wonGravityScale;
    else if (isDown)
        SuperDragComponent::OnDrag(pointerData);
}

void Ball_FantaController::OnCollisionBegin(const Contact2D& other)
{
    if (!page->AnimEnd)
        return;
    const std::string& name = other.node->name;
    if (name == "downBoundary")
        Audio().PlayEFF("diaoruhuagui");
    else if (!(name.size() >= 4 && name.starts_with("pole")))
        Audio().PlayEFF("qizinaqi");
}

void Ball_FantaController::OnTriggerBegin(const Contact2D& other)
{
    if (!IsOwnArea(other))
        return;
    isOk = true;
    page->CheckWin();
}

void Ball_FantaController::OnTriggerStay(const Contact2D& other)
{
    // A resting ball is judged again in a capsule of its own; lying in another's does not undo that.
    if (other.collider->capsule == Vec2() || !IsOwnArea(other))
        return;
    isOk = true;
    page->CheckWin();
}

void Ball_FantaController::OnTriggerEnd(const Contact2D& other)
{
    // Only leaving its own area takes a ball out of it.
    if (IsOwnArea(other))
        isOk = false;
}

} // namespace game
