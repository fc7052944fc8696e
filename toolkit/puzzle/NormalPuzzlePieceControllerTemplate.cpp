/*
 * Moves a puzzle piece from grab to slot. Pointer events or collider events, as useColliderToMove
 * chooses, lead into the same Press, Drag and Release. Trigger contacts meanwhile keep isEnterArea
 * and targetPos, which Release reads to send the piece into the slot or leave it loose. Settle
 * runs when that move ends, decides isOk and asks the page to check for a win. In free mode a
 * filled slot carries the piece's name after an underscore, from the release until the next press.
 */
#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

using Piece = NormalPuzzlePieceControllerTemplate;

constexpr float overshootTime = 0.07f;
constexpr float liftedShadowAlpha = 0.65f;
constexpr float restingShadowAlpha = 0.9f;
// Grabbed pieces take their depth from the page's ZDepth, which starts at -11 and falls, so this
// value keeps settled pieces apart from them.
constexpr float settledDepth = -5;

} // namespace

void Piece::Describe(Fields& fields)
{
    fields("isFixedPositionPuzzle", isFixedPositionPuzzle);
    fields("useColliderToMove", useColliderToMove);
    fields("colliderCheckDistance", colliderCheckDistance);
    fields("usePhysicMove", usePhysicMove);
    fields("winOrder", winOrder);
    fields("canDragFromOk", canDragFromOk);
    fields("basicRotate", basicRotate);
    fields("downScale", downScale);
    fields("downAnimTime", downAnimTime);
    fields("upScale", upScale);
    fields("upRotate", upRotate);
    fields("upAnimTime", upAnimTime);
    fields("hasResilience", hasResilience);
    fields("resilienceRotate", resilienceRotate);
    fields("resilienceStrength", resilienceStrength);
    fields("resilienceTime", resilienceTime);
    fields("needShadow", needShadow);
    fields("shadowDirection", shadowDirection);
    fields("shadowDefaultDistance", shadowDefaultDistance);
    fields("shadowMoveDistance", shadowMoveDistance);
}

void Piece::OnCreate()
{
    rb = node->Get<Body2D>();
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<NormalPuzzlePageTemplate>();
    if (needShadow) {
        shadowRT = node->Find("shadow");
        shadowRT->SetLocalPosition(Normalized(shadowDirection) * shadowDefaultDistance);
    }
}

void Piece::OnStart()
{
    SetOrder(page->sortID);
    if (useColliderToMove)
        node->SetZ(page->ZDepth, Space::Anchored);
}

void Piece::OnPointerDown(const PointerEvent& event)
{
    if (!useColliderToMove)
        Press(event);
}

void Piece::OnDrag(const PointerEvent& event)
{
    if (!useColliderToMove)
        Drag(event);
}

void Piece::OnPointerUp(const PointerEvent& event)
{
    if (!useColliderToMove)
        Release(event);
}

void Piece::OnColliderPress(const PointerEvent& event)
{
    if (useColliderToMove)
        Press(event);
}

void Piece::OnColliderDrag(const PointerEvent& event)
{
    if (useColliderToMove)
        Drag(event);
}

void Piece::OnColliderRelease(const PointerEvent& event)
{
    if (useColliderToMove)
        Release(event);
}

void Piece::Press(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    // Drags and releases of other pointers are ignored from here on, so a second finger cannot
    // pull the piece away from this one without a press of its own.
    holder = event.pointer;
    FreeClaim();

    // A move into a slot may still be under way, and its end would call Settle while the piece is
    // held.
    node->KillTweens();
    node->ScaleTo(downScale, downAnimTime);
    node->RotateTo(basicRotate, downAnimTime);
    MoveShadow(shadowMoveDistance, downAnimTime, liftedShadowAlpha, downAnimTime);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    LiftAboveOthers();

    isOk = false;
    OnDown();
}

void Piece::Drag(const PointerEvent& event)
{
    if (holder != event.pointer || IsLocked() || IsGameLevelPaused())
        return;
    const Vec2 position = Reach::Nearest(node, event.WorldPosition() + posDelta);
    if (useColliderToMove && usePhysicMove)
        rb->MovePosition(position);
    else
        node->SetPosition(position);
}

void Piece::Release(const PointerEvent& event)
{
    if (holder != event.pointer)
        return;
    // Cleared before the lock check, so that a piece locked while held does not keep its holder.
    holder.reset();
    if (IsLocked())
        return;

    node->KillTweens();
    node->ScaleTo(upScale, upAnimTime);
    // Another finger may have filled the slot since the last physics step.
    if (!isFixedPositionPuzzle && triggerTarget && !IsOpenSlot(triggerTarget))
        isEnterArea = false;

    if (isEnterArea) {
        // The slot is claimed at the release and not when the move ends, so that another piece
        // dropped meanwhile finds it taken.
        if (!isFixedPositionPuzzle && triggerTarget) {
            claimedSlot = triggerTarget;
            claimedSlot->name += "_" + node->name;
        }
        MoveIntoSlot().OnComplete(this, [this] { Settle(); });
    } else {
        node->RotateTo(basicRotate + Random::Float(-upRotate, upRotate), upAnimTime);
        MoveShadow(shadowDefaultDistance, upAnimTime, restingShadowAlpha, upAnimTime);
    }
    // Runs while the move into the slot is still under way. Settle sets isOk but does not clear
    // it, so a piece accepted in OnUp stays accepted.
    OnUp(isEnterArea);
}

Tween Piece::MoveIntoSlot()
{
    // The shadow gets the overshoot's time as well, so that it closes up just as the piece comes
    // to rest.
    const float lead = hasResilience ? overshootTime : 0;
    MoveShadow(0, resilienceTime + lead, restingShadowAlpha, upAnimTime + lead);

    const Sequence settling(node);
    // The overshoot goes on past the slot by a share of the way left: from 8 to a target of 10
    // with strength 0.1, the piece swings to 10.2 and then returns to 10.
    if (hasResilience)
        settling
            .Append(node->MoveTo(targetPos + (targetPos - Vec2(node->Position())) * resilienceStrength, overshootTime))
            .Join(node->RotateTo(basicRotate + Random::Float(-resilienceRotate, resilienceRotate), overshootTime));
    return settling.Append(node->MoveTo(targetPos, resilienceTime)).Join(node->RotateTo(basicRotate, resilienceTime));
}

void Piece::Settle()
{
    // In free mode the slot's name has already been extended, so only its beginning is compared:
    // "cat_cat" fits the piece "cat", while "dog_cat" does not. A piece in a wrong slot stays
    // there with isOk unset.
    if (isFixedPositionPuzzle || (claimedSlot && claimedSlot->name.starts_with(node->name))) {
        isOk = true;
        OnOk();
    }
    SetOrder(winOrder);
    if (useColliderToMove)
        node->SetZ(settledDepth, Space::Anchored);
    page->CheckWin();
}

void Piece::LiftAboveOthers()
{
    // A shadow takes the order below its piece's.
    if (useColliderToMove) {
        // With a shadow and sortID at 11, the shadow gets 11, the piece 12, and the counter goes
        // on to 13.
        page->sortID += needShadow ? 1 : 0;
        SetOrder(page->sortID++);
        node->SetZ(page->ZDepth--, Space::Anchored);
    } else {
        // Here sortID keeps the last order given when there is a shadow: from 11 the piece gets 13
        // and its shadow 12, and the next piece gets 15 and 14.
        SetOrder(needShadow ? page->sortID += 2 : page->sortID++);
    }
}

void Piece::SetOrder(int order)
{
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    if (needShadow)
        UIDepth::Of(shadowRT)->SetOrder(SortingLayer::GameUI, order - 1);
}

void Piece::MoveShadow(float distance, float seconds, float alpha, float fadeSeconds)
{
    if (!needShadow)
        return;
    shadowRT->KillTweens();
    shadowRT->MoveTo(Normalized(shadowDirection) * distance, seconds, Space::Local);
    shadowRT->Get<Drawable>()->FadeTo(alpha, fadeSeconds);
}

void Piece::OnTriggerBegin(const Contact2D& other)
{
    if (!useColliderToMove && isFixedPositionPuzzle && other.node->name == node->name)
        EnterSlot(other.node);
}

void Piece::OnTriggerEnd(const Contact2D& other)
{
    // In free mode the end of any contact clears the flag, and the next OnTriggerStay sets it
    // again if an open slot is still in reach.
    if (!isFixedPositionPuzzle || other.node->name == node->name)
        isEnterArea = false;
}

void Piece::OnTriggerStay(const Contact2D& other)
{
    if (isFixedPositionPuzzle) {
        if (!useColliderToMove || other.node->name != node->name)
            return;
        // Judged afresh in each step, so that a piece carried out of reach loses the slot although
        // the colliders still overlap.
        isEnterArea = false;
        if (IsInReach(other.node))
            EnterSlot(other.node);
    } else if (!IsInReach(other.node) || !IsOpenSlot(other.node)) {
        // While isEnterArea is set, a second open slot in reach does not take over the target.
        isEnterArea = false;
    } else if (!isEnterArea) {
        EnterSlot(other.node);
        triggerTarget = other.node;
    }
}

void Piece::EnterSlot(Ref<Node> slot)
{
    isEnterArea = true;
    targetPos = slot->Position();
}

bool Piece::IsInReach(Ref<Node> slot) const
{
    return !useColliderToMove || Distance(slot->Position(), node->Position()) < colliderCheckDistance;
}

bool Piece::IsOpenSlot(Ref<Node> slot) const
{
    // The piece's own claim does not count as taken, or contacts with its slot would clear
    // isEnterArea after the drop.
    const bool isTaken = slot->name.find('_') != std::string::npos && slot != claimedSlot;
    return !isTaken && !slot->Get<Piece>();
}

void Piece::FreeClaim()
{
    if (const Ref<Node> slot = std::exchange(claimedSlot, nullptr))
        slot->name = slot->name.substr(0, slot->name.find('_'));
}

} // namespace game
