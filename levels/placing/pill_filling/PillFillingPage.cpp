/*
 * Lets pills be dragged into compartments and wins when the page's count reaches the total. A
 * press lifts a pill, a release arms one alignment, and the trigger contacts with the compartment
 * of the same name carry it out and set isIn. Each pill's OnUpdate turns changes of isIn into
 * changes of the shared count, which the page reads in its own OnUpdate.
 */
#include "levels/placing/pill_filling/PillFillingPage.h"

#include <cmath>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Where a pill may lie, in world units.
constexpr float reachX = 7;
constexpr float reachY = 13;
/// Off the box, beyond this height from the middle, a pill lies on the bare table and casts a shadow.
constexpr float shadowBand = 8;
/// Let go within this of its compartment, a pill is aligned; it counts within the second.
constexpr float alignReach = 1;
constexpr float countReach = 0.5f;
constexpr float turnSeconds = 0.1f;
constexpr float fadeSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(PillFillingPage);
REGISTER_COMPONENT(PillController);

void PillFillingPage::OnUpdate()
{
    if (IsWin || count != pillTotal)
        return;
    // A pill counts while up to 0.5 off the middle, so the last alignment centres those that are
    // merely close enough.
    for (const Ref<Node>& child : node->Children())
        if (const Ref<PillController> pill = child->Get<PillController>())
            pill->AlignToPosition();
    Win();
}

void PillController::Describe(Fields& fields)
{
    fields("targetRotate", targetRotate);
}

void PillController::OnCreate()
{
    shadow = node->Find("shadow");
    shadowImage = shadow->Get<Image>();
    coll = node->Get<Collider2D>();
    page = node->GetAbove<PillFillingPage>();
    originRotate = node->Angles();
}

void PillController::OnUpdate()
{
    // Only a change is counted: isIn turning true adds one, staying true adds nothing, turning
    // false takes one off. Whoever sets isIn must leave count alone, or the pill would count
    // twice.
    if (isIn != lastIn)
        page->count += isIn ? 1 : -1;
    lastIn = isIn;

    const Vec3 at = node->Position();
    node->SetPosition(Vec3(std::clamp(at.x, -reachX, reachX), std::clamp(at.y, -reachY, reachY), at.z));
    shadow->SetActive(std::abs(node->Position().y) >= shadowBand);
}

void PillController::TurnTo(Vec3 angles)
{
    node->RotateTo(angles, turnSeconds);
}

void PillController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Audio().PlayEFF("yaowannaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
    isDown = true;
    coll->isTrigger = true;
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
    node->KillTweens();
    node->ScaleTo(1.05f, turnSeconds);
    TurnTo(targetRotate);
    // A fade still running would write the same alpha as the new one, so it is stopped first.
    StopRoutines();
    Start(ColorHideCoroutine());
    alignOnece = false;
}

void PillController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    Vec2 wanted = event.WorldPosition() + Vec2(posDelta);
    wanted.x = std::clamp(wanted.x, -reachX, reachX);
    node->SetPosition(Vec3(Reach::Nearest(node, wanted), node->Position().z));
}

void PillController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin)
        return;
    Audio().PlayEFF("yaowanfangxia" + std::to_string(Random::Int(1, 3)));
    Vibrate(15, 0, 0.8f, 0.4f);
    isDown = false;
    // The pill has to earn its place again: the next contact with its compartment decides isIn
    // afresh.
    isIn = false;
    coll->isTrigger = false;
    StopRoutines();
    Start(ColorShowCoroutine());
    node->KillTweens();
    node->ScaleTo(1, turnSeconds);
    TurnTo(originRotate);
    alignOnece = true;
}

Routine PillController::ColorHideCoroutine()
{
    return FadeShadow(false);
}

Routine PillController::ColorShowCoroutine()
{
    return FadeShadow(true);
}

Routine PillController::FadeShadow(bool shown)
{
    if (!shadow->IsActiveInTree())
        co_return;
    for (float t = 0; t < fadeSeconds; t += Time::Delta()) {
        const float share = std::clamp(t / fadeSeconds, 0.f, 1.f);
        shadowImage->color.a = shown ? share : 1 - share;
        co_await NextFrame();
    }
    // The loop ends before share reaches 1, so the end value is set outright. At t = 0.025 of 0.1
    // the share is 0.25, which gives alpha 0.25 fading in and 0.75 fading out.
    shadowImage->color = Color(1, 1, 1, shown ? 1 : 0);
}

void PillController::OnTriggerStay(const Contact2D& other)
{
    if (other.node->name != node->name)
        return;
    target = other.node;
    // Let go 0.8 away, a pill is aligned but not yet counted; once the slide has brought it within
    // 0.5, a later contact sets isIn. alignOnece is cleared first, so the contacts that follow do
    // not restart the slide.
    if (Distance(Vec2(node->Position()), Vec2(target->Position())) < alignReach) {
        if (alignOnece && !isDown) {
            alignOnece = false;
            AlignToPosition();
        }
        isIn = Distance(Vec2(node->Position()), Vec2(target->Position())) < countReach && !isDown;
    } else {
        isIn = false;
    }
}

void PillController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name != node->name)
        return;
    target = nullptr;
    isIn = false;
}

void PillController::AlignToPosition()
{
    if (!target)
        return;
    // The release has just begun a turn back to originRotate, which would work against the turn to
    // targetRotate below.
    node->KillTweens();
    node->ScaleTo(1, turnSeconds);
    if (node->name == "flipBluePill")
        node->SetAngles(targetRotate);
    else
        TurnTo(targetRotate);
    node->MoveTo(Vec2(target->Position()), turnSeconds);
}

} // namespace game
