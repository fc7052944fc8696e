/*
 * Lets the player drop a pair of clippers on numbered nails, from the highest number down. The
 * drag handlers only arm the cut at release; OnCollisionStay then looks for the nail that bears
 * Index and starts CutNail. That routine drops the piece, locks dragging while the clippers return
 * to defaultPos, and then marks the next nail or wins.
 */
#include "levels/cut/cut_nail/UICutNailPage.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr const char* pressedClippers = "atles/ui/page/check/cutNailPage/img_cutnailpage_nailclippers2";
constexpr float pressSeconds = 0.1f;
/// A clipped piece drops by this much, right and down, in canvas units.
constexpr int leastDropX = 1, mostDropX = 300, leastDropY = 100, mostDropY = 199;
constexpr float dropSeconds = 0.5f;
/// Degrees that a clipped piece may turn as it drops.
constexpr float dropTurn = 50;
constexpr float homeSeconds = 1;
/// The mark of the next cut pulses so fast.
constexpr float markSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(UICutNailPage);
REGISTER_COMPONENT(nailclippersController);

// The page

void UICutNailPage::OnCreate()
{
    nail = node->Get<Image>("hand/nail");
    nailclippers = node->Find("nailclippers");
}

void UICutNailPage::Flinch()
{
    const Ref<Skeleton> eyes = node->Get<Skeleton>("eyes");
    eyes->Play("flinch");
    eyes->Queue("blink", true);
}

// The clippers

void nailclippersController::OnCreate()
{
    page = node->GetAbove<UICutNailPage>();
    target = node;
    img_nailclippears = node->Get<Image>();
    spr_narmal = img_nailclippears->sprite;
    spr_down = Resources().Load<Sprite>(pressedClippers);
    defaultPos = node->AnchoredPosition();
}

void nailclippersController::OnStart()
{
    DragComponent::OnStart();
    ShowNext();
}

void nailclippersController::OnBeginDrag(const PointerEvent& event)
{
    isDragging = TakesDrag();
    if (!isDragging)
        return;
    // Picking the clippers up again disarms a release that met no matching nail, so that merely
    // dragging across the right one does not clip it.
    allowCut = false;
    DragComponent::OnBeginDrag(event);
}

void nailclippersController::OnDrag(const PointerEvent& event)
{
    if (!isDragging || !TakesDrag())
        return;
    DragComponent::OnDrag(event);
}

void nailclippersController::OnEndDrag(const PointerEvent& event)
{
    // The flag is cleared even when the level is paused, so the drag is over either way; but only
    // a release that TakesDrag accepts arms the cut.
    if (!std::exchange(isDragging, false) || !TakesDrag())
        return;
    allowCut = true;
    DragComponent::OnEndDrag(event);
}

void nailclippersController::OnCollisionStay(const Contact2D& contact)
{
    if (!allowCut || contact.node->name != "nail" + std::to_string(Index))
        return;
    // Contact is reported again for as long as it lasts, so the cut is disarmed at once: one
    // release clips one nail.
    allowCut = false;
    --Index;
    Start(CutNail(contact.node));
}

Routine nailclippersController::CutNail(Ref<Node> obj)
{
    img_nailclippears->sprite = spr_down;
    After(pressSeconds, [this] { img_nailclippears->sprite = spr_narmal; });
    Audio().PlayEFF("zhijiajian");
    Vibrate(18, 0, 1, 1);
    const Vec2 drop(Random::Int(leastDropX, mostDropX + 1), -Random::Int(leastDropY, mostDropY + 1));
    obj->MoveTo(obj->AnchoredPosition() + drop, dropSeconds, Space::Anchored);
    obj->TurnBy({0, 0, Random::Float(-dropTurn, dropTurn)}, dropSeconds);
    page->Flinch();
    obj->Find("mark")->SetActive(false);
    newAllowDrag = false;
    co_await node->MoveTo(defaultPos, homeSeconds, Space::Anchored);
    newAllowDrag = true;
    // Index was lowered before this routine began: after nail3 it is 2 and nail2 gets the mark;
    // after nail1 it is 0 and the level is won.
    ShowNext();
    if (Index == 0)
        page->Win();
}

void nailclippersController::ShowNext()
{
    const Ref<Node> next = page->node->Find("hand/nail" + std::to_string(Index));
    if (!next)
        return;
    const Ref<Node> mark = next->Find("mark");
    mark->SetActive(true);
    mark->Get<Image>()->FadeTo(0.3f, markSeconds).SetLoops(forever, Loop::Yoyo).SetEase(Ease::InOutSine);
}

} // namespace game
