/*
 * Each press of the button shortens its picture and slides the lead one step down; letting go only
 * restores the picture. When the lead's trigger contact ends, the lead becomes a solid falling
 * body and tells the page to ignore later presses. Its first collision then wins the level.
 */
#include "levels/tap/pencil/UIPencilPage.h"

#include "toolkit/widgets/UIButton.h"

namespace game {
namespace {

/// The button's picture at rest and pressed into the barrel.
constexpr float restHeight = 235;
constexpr float pressedHeight = 85;
/// How far one click pushes the lead.
constexpr float push = 10;
constexpr float pushSeconds = 0.1f;
constexpr float fallingGravity = 9.8f;
/// The angle at which a landed lead is left to topple.
constexpr float landedAngle = 1;

void SetHeight(Ref<Node> rect, float height)
{
    rect->SetSize({rect->Size().x, height});
}

} // namespace

REGISTER_COMPONENT(UIPencilPage);
REGISTER_COMPONENT(refillController);

void UIPencilPage::OnCreate()
{
    pencil = node->Find("pencil");
    btn = pencil->Get<UIButton>("btn");
    refillRect = pencil->Find("refill");
    btn->OnPointerDownButton.Add(this, [this] { OnPointerDownButton(); });
    btn->OnPointerUpButton.Add(this, [this] { OnPointerUpButton(); });
}

void UIPencilPage::OnPointerDownButton()
{
    if (willWin)
        return;
    Audio().PlayEFF("zidongqianbi");
    Vibrate(15, 0, 0.8f, 0.8f);
    SetHeight(btn->node, pressedHeight);
    // The goal is counted from where the lead is now, so a press halfway through a slide ends 15
    // below the start, not 20.
    refillRect->MoveYTo(refillRect->AnchoredPosition().y - push, pushSeconds, Space::Anchored);
}

void UIPencilPage::OnPointerUpButton()
{
    // Not held back by willWin, so a button still down when the lead drops springs up again.
    SetHeight(btn->node, restHeight);
}

void refillController::OnCreate()
{
    page = node->GetAbove<UIPencilPage>();
    rig2D = node->Get<Body2D>();
}

void refillController::OnTriggerEnd(const Contact2D&)
{
    // Only a solid collider gets the collision that OnCollisionBegin waits for.
    node->Get<Collider2D>()->isTrigger = false;
    rig2D->gravityScale = fallingGravity;
    page->WillWin();
}

void refillController::OnCollisionBegin(const Contact2D&)
{
    if (page->IsWin)
        return;
    node->SetAngles({0, 0, landedAngle});
    page->Win();
}

} // namespace game
