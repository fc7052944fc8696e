/*
 * Lets the player carry chocolates and trade their slots, and wins once the order is right. A
 * press claims the page's single held place, the drag moves only the chocolate that has it, and
 * the release clears it and trades with a chocolate found under the pointer. A trade swaps the
 * stored slot number and position but leaves the node tree alone, so the win check can compare
 * each number with an unchanged index.
 */
#include "levels/placing/chocolate_box/ChocolateBoxPage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float heldScale = 1.1f;
constexpr float scaleSeconds = 0.2f;
constexpr float slideSeconds = 0.3f;
constexpr int heldOrder = 20;
constexpr int restingOrder = 10;
constexpr Vec2 restingShadow{8, -12};
constexpr Vec2 heldShadow{22, -30};

} // namespace

REGISTER_COMPONENT(ChocolateBoxPage);
REGISTER_COMPONENT(ChocolateBoxPieceController);

// Children without the controller are passed over but still use up a number: the piece at index 2
// must hold sortId 3 whatever comes before it.
void ChocolateBoxPage::CheckWin()
{
    const std::vector<Ref<Node>> places = node->Find("Box")->Children();
    for (size_t i = 0; i < places.size(); ++i) {
        const Ref<ChocolateBoxPieceController> piece = places[i]->Get<ChocolateBoxPieceController>();
        if (piece && piece->sortId != static_cast<int>(i) + 1)
            return;
    }
    Win();
}

void ChocolateBoxPieceController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("sortId", sortId);
}

void ChocolateBoxPieceController::OnCreate()
{
    originPos = node->AnchoredPosition();
    page = node->GetAbove<ChocolateBoxPage>();
    uIDepth = UIDepth::Of(node);
    shadow = node->Find("shadow");
}

void ChocolateBoxPieceController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentObj || page->IsWin || IsGameLevelPaused())
        return;
    page->currentObj = this;
    StopTweens();
    node->ScaleTo(heldScale, scaleSeconds);
    shadow->MoveTo(heldShadow, scaleSeconds, Space::Anchored);
    SetOrder(heldOrder);
    // So that the chocolate under it is found on release.
    node->Get<Image>()->catchesPointer = false;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("binggannaqi");
}

void ChocolateBoxPieceController::OnDrag(const PointerEvent& event)
{
    if (page->currentObj != Ref<ChocolateBoxPieceController>(this) || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

// The pause is not checked here, unlike in the press and the drag, so a chocolate held when the
// level pauses is still put down.
void ChocolateBoxPieceController::OnPointerUp(const PointerEvent& event)
{
    if (page->currentObj != Ref<ChocolateBoxPieceController>(this) || page->IsWin)
        return;
    page->currentObj = {};
    SetOrder(restingOrder);
    Ref<ChocolateBoxPieceController> target;
    for (const Ref<Graphic>& hit : GraphicsAt(event.position))
        if ((target = hit->node->Get<ChocolateBoxPieceController>()))
            break;
    // Both fields must trade together: one decides the win, the other where the chocolate slides.
    // Without a target the old slot stands, and the chocolate slides back to it.
    if (target) {
        std::swap(originPos, target->originPos);
        std::swap(sortId, target->sortId);
        target->MoveToPos();
    }
    MoveToPos();
    node->Get<Image>()->catchesPointer = true;
    page->CheckWin();
    Vibrate(15, 0, 0.8f, 0.3f);
    Audio().PlayEFF("bingganfangxia1");
}

void ChocolateBoxPieceController::MoveToPos()
{
    StopTweens();
    node->ScaleTo(1, scaleSeconds);
    shadow->MoveTo(restingShadow, scaleSeconds, Space::Anchored);
    node->MoveTo(originPos, slideSeconds, Space::Anchored);
}

void ChocolateBoxPieceController::StopTweens()
{
    node->KillTweens();
    shadow->KillTweens();
}

void ChocolateBoxPieceController::SetOrder(int order)
{
    // The shadow goes one below its chocolate, so a held pair at 20 and 19 draws above the resting
    // ones at 10 and 9.
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    UIDepth::Of(shadow)->SetOrder(SortingLayer::GameUI, order - 1);
}

} // namespace game
