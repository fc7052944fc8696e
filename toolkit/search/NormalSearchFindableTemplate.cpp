/*
 * Takes a tapped hidden object from the scene to its slot on the board. A tap that passes the
 * checks lifts the object, and the end of the lift puts it in the viewer's queue. The viewer later
 * calls MoveAnim, which scrolls the board, flies the object over and attaches it to the slot. The
 * viewer's `isExcuting` stays set until Arrive clears it, so the next object waits for this one to
 * land.
 */
#include "toolkit/search/NormalSearchFindableTemplate.h"

#include "toolkit/search/NormalSearchPageTemplate.h"
#include "toolkit/search/NormalSearchViewerTemplate.h"

namespace game {
namespace {

constexpr int foundOrder = 100;
constexpr float liftSeconds = 0.2f;
constexpr float liftHeight = 0.3f;
constexpr float liftScale = 1.1f;
constexpr float flightSeconds = 0.3f;

} // namespace

void NormalSearchFindableTemplate::Describe(Fields& fields)
{
    fields("obstacles", obstacles);
    fields("targetScale", targetScale);
}

void NormalSearchFindableTemplate::OnCreate()
{
    page = node->GetAbove<NormalSearchPageTemplate>();
}

void NormalSearchFindableTemplate::OnStart()
{
    targetObj = page->Viewer()->GetTargetTransform(node->name);
}

bool NormalSearchFindableTemplate::CanBeFound() const
{
    // An obstacle that has been destroyed is in nobody's way.
    const auto blocks = [](const auto& obstacle) { return obstacle && !obstacle->IsOk(); };
    return !isOk && targetObj && !IsGameLevelPaused() && !page->IsFalsing() && std::ranges::none_of(obstacles, blocks);
}

void NormalSearchFindableTemplate::OnPointerClick(const PointerEvent&)
{
    if (!CanBeFound())
        return;
    // Set before the lift starts, so that a second tap during it cannot queue the object twice.
    isOk = true;
    if (const Ref<Node> first = node->Child(0))
        first->Destroy();
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, foundOrder);
    node->MoveYTo(liftHeight, liftSeconds).Relative();
    node->RotateTo(Vec3(0), liftSeconds);
    node->ScaleTo(liftScale, liftSeconds).OnComplete(this, [this] { page->Viewer()->AddToQueue(this); });
    OnClick();
}

void NormalSearchFindableTemplate::MoveAnim()
{
    // With 5 slots, the one at sibling index 2 gives 2 / 4 = 0.5, half of the scroll range.
    const float share = InverseLerp(0, page->Viewer()->MaxCount() - 1, targetObj->SiblingIndex());
    page->Viewer()->MoveToPos(share, {this, [this] { FlyToSlot(); }});
}

void NormalSearchFindableTemplate::FlyToSlot()
{
    // The slot's position is read only now, because the scroll has just moved it.
    node->MoveTo(targetObj->Position(), flightSeconds);
    node->ScaleTo(targetScale, flightSeconds).OnComplete(this, [this] { Arrive(); });
}

void NormalSearchFindableTemplate::Arrive()
{
    OnMoveAnimEnd();
    node->SetParent(targetObj);
    if (const Ref<Node> hint = targetObj->Find("Hint"))
        hint->Destroy();
    ++page->count;
    page->Viewer()->isExcuting = false;
    page->CheckWin();
}

} // namespace game
