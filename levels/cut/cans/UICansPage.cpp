/*
 * Moves the foot with the finger and turns cans flat under it. A can carried into the empty press
 * is seated there as a trigger, and trigger contacts with the foot then dent it, squeeze it and
 * finally flatten it. The page's allowDrag ties the two halves together, since a can gives way
 * only while the foot is being dragged. Each flattened can raises the page's count, asks it to
 * check for the win and goes back among the loose cans, which frees the press for the next.
 */
#include "levels/cut/cans/UICansPage.h"

#include <algorithm>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int cansToWin = 7;
constexpr float footReturnSeconds = 0.5f;
constexpr float uprightSeconds = 0.2f;
constexpr float seatSeconds = 0.2f;
constexpr int restingOrder = 150;
constexpr float looseGravity = 3, flatGravity = 9.8f;
/// Between the foot's anchored height and the height that it leaves a can in the press.
constexpr float pressFloor = 200;
const std::string dentedCan = "atles/ui/page/check/cansPage/img_canspage_2";
const std::string flatCan = "atles/ui/page/check/cansPage/img_canspage_3";

} // namespace

REGISTER_COMPONENT(UICansPage);
REGISTER_COMPONENT(CansController);

// The page and its foot

void UICansPage::OnCreate()
{
    Leg = node->Find("leg");
    // The height found at creation serves both as the upper limit of the drag and as the place the
    // foot returns to.
    maxAnchorY = Leg->AnchoredPosition().y;
}

void UICansPage::CheckWin()
{
    // Equality is enough because Flatten adds one can at a time and checks after each.
    if (count == cansToWin)
        Win();
}

void UICansPage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    allowDrag = false;
    lastPos = event.position;
    // Walks up from the pressed node to the page, so that a press on a child of the foot counts as
    // a press on the foot.
    for (Ref<Node> hit = event.pressed; hit && hit != node; hit = hit->Parent()) {
        if (hit->name == "leg") {
            // The foot may still be on its way back up, and that tween would pull against the
            // finger.
            Leg->KillTweens();
            allowDrag = true;
            return;
        }
    }
}

void UICansPage::OnDrag(const PointerEvent& event)
{
    if (IsWin || IsGameLevelPaused())
        return;
    const float dy = event.position.y - lastPos.y;
    lastPos = event.position;
    if (!allowDrag)
        return;
    const Vec2 at = Leg->AnchoredPosition();
    // Movement past a limit is dropped, not stored: from 50, a step of -80 gives 0, and a
    // following step of +10 gives 10.
    Leg->SetAnchoredPosition({at.x, std::clamp(at.y + dy, 0.f, maxAnchorY)});
}

void UICansPage::OnEndDrag(const PointerEvent& event)
{
    allowDrag = false;
    lastPos = event.position;
    Leg->MoveYTo(maxAnchorY, footReturnSeconds, Space::Anchored);
}

// A can

void CansController::OnCreate()
{
    page = node->GetAbove<UICansPage>();
    bad_cans1 = Resources().Load<Sprite>(dentedCan);
    bad_cans2 = Resources().Load<Sprite>(flatCan);
    legRect = page->node->Find("leg");
    cansNode = node->Parent();
    rig2D = node->Get<Body2D>();
    image_cans = node->Get<Image>();
    boxcCollider2D = node->Get<Collider2D>();
    uidepth = UIDepth::Of(node);
    target = node;
    // Starts at the full height, so that Press can only make the can lower.
    lastheight = node->Size().y;
}

void CansController::OnPointerDown(const PointerEvent& event)
{
    // A seated can stays out of the finger's hands until Flatten clears isTrigger.
    if (IsGameLevelPaused() || isTrigger || page->IsWin)
        return;
    Audio().PlayEFF("jinshubeizi");
    Vibrate(15, 0, 0.8f, 0.8f);
    IsDrag = true;
    rig2D->gravityScale = 0;
    boxcCollider2D->isTrigger = false;
    rig2D->RotateTo(0, uprightSeconds).OnComplete(this, [this] {
        rig2D->SetRotation(0);
        rig2D->freezeRotation = true;
    });
    ++maxOrder;
    uidepth->SetOrder(SortingLayer::GameUI, maxOrder);
    posDelta = rig2D->Position() - event.WorldPosition();
}

void CansController::OnDrag(const PointerEvent& event)
{
    if (!IsDrag || IsGameLevelPaused() || isTrigger || page->IsWin)
        return;
    rig2D->velocity = {};
    rig2D->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void CansController::OnPointerUp(const PointerEvent&)
{
    uidepth->SetOrder(SortingLayer::GameUI, restingOrder);
    // A can let go in the press must stay weightless, or it would sink out of its seat.
    rig2D->gravityScale = isTrigger ? 0 : looseGravity;
    rig2D->Unfreeze();
    IsDrag = false;
    Vibrate(15, 0, 0.8f, 0.4f);
}

void CansController::OnCollisionBegin(const Contact2D& contact)
{
    if (contact.node->name == "ground")
        Audio().PlayEFF("jinshubeizi");
}

bool CansController::IsUnderFoot(const Contact2D& contact) const
{
    // Once the foot is let go, allowDrag is false, so its way back up does not work on the can.
    return contact.node->name == "leg" && isTrigger && !isSquash && page->allowDrag;
}

void CansController::OnTriggerBegin(const Contact2D& contact)
{
    // A seated can is a child of the slot, so a slot without children is a free one. Flat cans are
    // refused.
    if (contact.node->name == "triggerNode" && IsDrag && !isSquash && !isTrigger && contact.node->ChildCount() == 0) {
        Seat(contact.node);
    } else if (IsUnderFoot(contact)) {
        image_cans->sprite = bad_cans1;
        Audio().CheckEff("caiyilaguan");
        Vibrate(18, 0, 0.7f, 0.8f);
    }
}

void CansController::OnTriggerStay(const Contact2D& contact)
{
    if (IsUnderFoot(contact))
        Press();
}

void CansController::Seat(Ref<Node> slot)
{
    // From here OnDrag ignores the finger, though it may still be down, and the move to the slot
    // runs undisturbed.
    isTrigger = true;
    rig2D->gravityScale = 0;
    boxcCollider2D->isTrigger = true;
    node->SetParent(slot);
    rig2D->MoveTo(Vec2(slot->Position()), seatSeconds).OnComplete(this, [this] { rig2D->velocity = {}; });
}

void CansController::Press()
{
    const float footY = legRect->AnchoredPosition().y;
    const float h = footY + pressFloor;
    // The can never grows back when the foot rises. If it is 420 tall, a foot at 300 gives 500 and
    // changes nothing, a foot at 150 squeezes it to 350, and a foot back at 250 gives 450 and
    // leaves it at 350.
    if (h <= lastheight) {
        node->SetSize({node->Size().x, h});
        lastheight = h;
    }
    // The exact comparison works because the page clamps the foot's height to 0 at the bottom.
    if (footY == 0)
        Flatten(h);
}

void CansController::Flatten(float h)
{
    Audio().PlayEFF("caiyilaguan");
    const float w = node->Size().x;
    node->SetSize({w, h});
    boxcCollider2D->box = {w, h};
    // The box is raised by half its height so that its lower edge stays at the node's position:
    // 200 high, it spans 0 to 200.
    boxcCollider2D->offset = {0, h / 2};
    image_cans->sprite = bad_cans2;
    Vibrate(20, 0, 1, 0.9f);
    // Leaving the slot is what lets the next can be seated.
    node->SetParent(cansNode);
    // With these two flags changed, IsUnderFoot fails from now on, so the can is counted only
    // once.
    isSquash = true;
    isTrigger = false;
    ++page->count;
    page->CheckWin();
    rig2D->gravityScale = flatGravity;
    boxcCollider2D->isTrigger = false;
}

} // namespace game
