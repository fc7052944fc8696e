/*
 * Counts shaved hairs against the number of children under "leg". The razor compares successive
 * drag positions to tell whether it moves down; a contact during such a step switches off the
 * hair's collider and reports to the page.
 */
#include "levels/wipe/ui_leghair/UILeghairPage.h"

#include "engine/tween/Tween.h"
#include "toolkit/erase/Shaving.h"

namespace game {
namespace {

/// The razor stands up straight again so fast once taken.
constexpr float uprightSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(UILeghairPage);
REGISTER_COMPONENT(Leghair_ShaverController);

// The page

void UILeghairPage::OnCreate()
{
    LegNode = node->Find("leg");
    Count = LegNode->ChildCount();
}

void UILeghairPage::CheckWin()
{
    if (++winCount == Count)
        Win();
}

// The razor

void Leghair_ShaverController::OnCreate()
{
    page = node->GetAbove<UILeghairPage>();
    target = node;
}

void Leghair_ShaverController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    lastAnchorPos = event.position;
    node->RotateTo(0.f, uprightSeconds, Space::Local);
    DragComponent::OnBeginDrag(event);
}

void Leghair_ShaverController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // Screen y grows upward: a step from 400 to 390 shaves, a level or upward one does not.
    isDown = event.position.y < lastAnchorPos.y;
    lastAnchorPos = event.position;
    DragComponent::OnDrag(event);
}

void Leghair_ShaverController::OnTriggerBegin(const Contact2D& contact)
{
    if (!isDown || !contact.node->name.starts_with("hair"))
        return;
    const Ref<Node> hair = contact.node;
    Audio().CheckEff("timao");
    Vibrate(13, 0, 0.8f, 0.8f);
    // With its collider off, a hair is not met and counted again, which would win too early.
    contact.collider->SetEnabled(false);
    page->CheckWin();
    DropOff(hair);
}

} // namespace game
