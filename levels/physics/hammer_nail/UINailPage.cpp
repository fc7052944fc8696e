/*
 * Turns a dragged and dropped mallet into strikes on a nail. Letting go arms the mallet and
 * records its height; its next touch of the nail spends that and tweens the nail down by a share
 * of its own height. Pressing on the nail during a drag does not strike: after a few steps the
 * nail becomes a trigger and lets the mallet through until they part. A check of the nail's height
 * in each update decides the win.
 */
#include "levels/physics/hammer_nail/UINailPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "toolkit/drag/BodyDrag.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr float unbounded = std::numeric_limits<float>::max();
/// Steps of pressing on the nail after which a dragged mallet passes through it instead of pushing it.
constexpr int pressSteps = 2;

void SetTrigger(Node& holder, bool isTrigger)
{
    for (const std::unique_ptr<Component>& component : holder.RawComponents())
        if (Collider2D* collider = component->As<Collider2D>())
            collider->isTrigger = isTrigger;
}

} // namespace

REGISTER_COMPONENT(UINailPage);
REGISTER_COMPONENT(HammerController);

void HammerController::Describe(Fields& fields)
{
    DragComponent::Describe(fields);
    fields("gravityScale", gravityScale);
}

void HammerController::OnCreate()
{
    rig2D = node->Get<Body2D>();
    // The mallet has to be a direct child of the page's node, and the nail is found through that
    // same parent.
    page = node->Parent()->Get<UINailPage>();
    hammer = node;
    target = node;
    nail = node->Parent()->Find("nail");
    spine_spark = nail->Get<Skeleton>("spine_spark");
}

void HammerController::OnStart()
{
    DragComponent::OnStart();
    // Reach keeps it on the screen; only the floor that it last fell on bounds it besides.
    SetBoundary(-unbounded, unbounded, -unbounded, unbounded);
}

// One tenth, plus one for each full 200 units, held between 1 and 5; the sign is dropped. 150
// gives 1, 450 gives 2 + 1 = 3, and 800 or more gives 5.
int HammerController::Strike(float dropHeight)
{
    return std::clamp(static_cast<int>(std::trunc(std::abs(dropHeight))) / 200 + 1, 1, 5);
}

void HammerController::OnBeginDrag(const PointerEvent& event)
{
    isok = false;
    isdrag = true;
    // Caught in its fall, it stops there, and does not carry its speed into the hand.
    PickUp(*rig2D);
    DragComponent::OnBeginDrag(event);
}

void HammerController::OnEndDrag(const PointerEvent& event)
{
    isok = true;
    isdrag = false;
    rig2D->gravityScale = gravityScale;
    startdrop = hammer->AnchoredPosition();
    DragComponent::OnEndDrag(event);
}

void HammerController::OnCollisionBegin(const Contact2D& other)
{
    count = 0;
    if (other.node->name == "nail") {
        if (!isok || isdrag)
            return;
        Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
        // Spent here, so that a bounce on the nail does not strike again before the next release.
        isok = false;
        PlayAnimation();
        Audio().PlayEFF("dingzi");
        const int strike = Strike(startdrop.y);
        // With a nail 200 units tall, a strike of 3 lowers it by 60. The target may lie below
        // zero; OnUpdate stops the nail there.
        if (nail->AnchoredPosition().y >= 0)
            nail->MoveYTo(nail->AnchoredPosition().y - strike * nail->Size().y / 10, 0.15f, Space::Anchored);
        Vibrate(15, 0, 1, 1);
        return;
    }
    minY = hammer->AnchoredPosition().y;
    Audio().PlayEFF("chuiziluodi");
    Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
    Vibrate(15, 0, 1, 0.6f);
}

void HammerController::OnCollisionStay(const Contact2D& other)
{
    if (other.node->name != "nail" || isok || !isdrag)
        return;
    // The first two steps still push; the third turns the nail into a trigger. Each new collision
    // restarts the count.
    if (++count > pressSteps)
        SetTrigger(*other.node, true);
}

void HammerController::OnTriggerEnd(const Contact2D& other)
{
    SetTrigger(*other.node, false);
}

void HammerController::OnUpdate()
{
    if (nail->AnchoredPosition().y > 0)
        return;
    // A strike's tween may still be heading below zero and would carry the nail off again after it
    // is set flush.
    nail->KillTweens();
    hammer->KillTweens();
    nail->SetAnchoredPosition({nail->AnchoredPosition().x, 0});
    page->Win();
}

void HammerController::PlayAnimation()
{
    if (IsPlayAnim)
        return;
    IsPlayAnim = true;
    spine_spark->node->SetActive(true);
    SpineHelper::PlayAnimation(spine_spark, 0, "animation", false)->onComplete.Add(this, [this] {
        IsPlayAnim = false;
        spine_spark->node->SetActive(false);
    });
}

} // namespace game
