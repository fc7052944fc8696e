/*
 * Counts a ball as sorted while it touches at least one trigger area whose node has the ball's own
 * name. Each trigger contact that begins or ends updates the ball's state where the names match
 * and then has the page look through the balls again, so the win comes with whichever contact
 * completes the set.
 */
#include "levels/placing/ui_red_and_green/UIRedAndGreenPage.h"

namespace game {
namespace {

constexpr float lyingGravityScale = 9.8f;

} // namespace

REGISTER_COMPONENT(UIRedAndGreenPage);
REGISTER_COMPONENT(SortBallController);

void UIRedAndGreenPage::OnCreate()
{
    ballNode = node->Find("ballnode");
}

void UIRedAndGreenPage::OnEnable()
{
    if (!firstEnable)
        return;
    firstEnable = false;
    for (const Ref<Node>& ball : ballNode->Children())
        if (const Ref<Body2D> body = ball->Get<Body2D>())
            body->gravityScale = lyingGravityScale;
}

void UIRedAndGreenPage::CheckWin()
{
    if (IsWin)
        return;
    // A child without a SortBallController is passed over and cannot hold back the win; one
    // unsorted ball is enough to stop the search.
    for (const Ref<Node>& ball : ballNode->Children())
        if (const Ref<SortBallController> sorted = ball->Get<SortBallController>(); sorted && !sorted->Isok)
            return;
    Win();
}

void SortBallController::OnCreate()
{
    page = node->GetAbove<UIRedAndGreenPage>();
}

void SortBallController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    canSound = true;
    Audio().PlayEFF("tangguonaqi");
    // Reached only when the level is not paused, so a press during a pause does not start the base
    // drag.
    SuperDragComponent::OnBeginDrag(event);
}

void SortBallController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->tag == "ball")
        Vibrate(15, 0, 1, 0.5f);
    if (other.node->name == node->name && canSound) {
        Audio().CheckRandomEFF({"tangguoda"});
        canSound = false;
    }
}

void SortBallController::OnTriggerBegin(const Contact2D& other)
{
    if (other.node->name == node->name) {
        ++ownAreas;
        Isok = true;
    }
    page->CheckWin();
}

// With two matching areas touched, the count goes 2, 1, 0 and Isok falls only at 0. The test for a
// positive count keeps it from going below zero.
void SortBallController::OnTriggerEnd(const Contact2D& other)
{
    // Only an area of its own colour takes the candy out; brushing past the other compartment's edge does not.
    if (other.node->name == node->name && ownAreas > 0)
        Isok = --ownAreas > 0;
    page->CheckWin();
}

} // namespace game
