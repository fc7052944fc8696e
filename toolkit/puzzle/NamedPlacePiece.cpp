/*
 * Carries pieces by their bodies and seats them on named places. Trigger contacts keep the reached
 * place up to date, and a release reads it: the piece closes that place by extending its name,
 * freezes there and, if the names match, counts as in place and asks the page to check for a win.
 * A later lift opens the place again.
 */
#include "toolkit/puzzle/NamedPlacePiece.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float turnUprightTime = 0.2f;
constexpr float seatTime = 0.1f;

bool IsTaken(const Ref<Node>& place)
{
    // A seated piece adds "_" and its own name, so the name of a free place must contain no
    // underscore.
    return place->name.find('_') != std::string::npos;
}

} // namespace

void NamedPlacePage::CheckWin()
{
    for (const auto& piece : node->GetInChildren<NamedPlacePiece>())
        if (!piece->isOk)
            return;
    Win();
}

void NamedPlacePiece::Describe(Fields& fields)
{
    fields("triggerDistance", triggerDistance);
    fields("targetList", targetList);
}

void NamedPlacePiece::OnCreate()
{
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
}

bool NamedPlacePiece::IsPlaced(Ref<Node> piece)
{
    const Ref<NamedPlacePiece> other = piece ? piece->Get<NamedPlacePiece>() : nullptr;
    return other && other->isOk;
}

bool NamedPlacePiece::IsLocked() const
{
    return node->GetAbove<Level>()->IsWin || (isOk && !manner.canLiftPlaced);
}

void NamedPlacePiece::OnColliderPress(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    OnLift();
    FreeClaim();
    if (manner.canLiftPlaced) {
        node->KillTweens();
        rb->KillTweens();
        // Contacts are ignored while isOk is set, so clearing it lets the lifted piece find a
        // place again.
        isOk = false;
        rb->Unfreeze();
        rb->Halt();
    }
    coll->isTrigger = false;
    posDelta = Vec2(node->Position()) - event.WorldPosition();

    rb->SetRotation(rb->Rotation() / 360);
    rb->RotateTo(0, turnUprightTime).OnComplete(this, [this] {
        rb->SetRotation(0);
        rb->FreezeOnlyRotation();
    });
    Vibrate(15, 0, 0.8f, 0.8f);
}

void NamedPlacePiece::OnColliderDrag(const PointerEvent& event)
{
    if (!IsLocked() && !IsGameLevelPaused())
        rb->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void NamedPlacePiece::OnColliderRelease(const PointerEvent&)
{
    if (IsLocked())
        return;
    // Stops the upright turn, whose end would otherwise change the freezing chosen below.
    rb->KillTweens();
    const Ref<Node> place = reached.Get();
    // Another piece may have closed the place since the last contact.
    if (!place || IsTaken(place)) {
        rb->Unfreeze();
        return;
    }

    // The names must be compared before the place's is extended below, and isOk set before
    // CheckWin, which looks at this piece too.
    if (place->name == node->name) {
        isOk = true;
        node->GetAbove<NamedPlacePage>()->CheckWin();
        Vibrate(15, 0, 1, 1);
    } else {
        Vibrate(15, 0, 0.8f, 0.4f);
    }
    if (isOk && manner.dropsColliderWhenPlaced)
        coll->DestroyNow();
    else
        coll->isTrigger = true;
    Audio().PlayEFF(manner.dropClip);
    OnSeat();

    place->name += "_" + node->name;
    claimedPlace = place;
    rb->Halt();
    rb->FreezeAll();
    node->MoveTo(Vec2(place->Position()), seatTime);
}

void NamedPlacePiece::FreeClaim()
{
    // Cutting at the first underscore restores the name: "cat_cat" becomes "cat" again.
    if (const Ref<Node> place = std::exchange(claimedPlace, nullptr))
        place->name = place->name.substr(0, place->name.find('_'));
}

void NamedPlacePiece::OnTriggerStay(const Contact2D& other)
{
    if (!isOk)
        reached.Touch(other.node, Takes(other.node));
}

bool NamedPlacePiece::Takes(const Ref<Node>& place) const
{
    if (!IsReady() || IsTaken(place) || place->Get<NamedPlacePiece>())
        return false;
    const bool isListed =
        std::ranges::any_of(targetList, [&](const Ref<Node>& target) { return target && target->name == place->name; });
    return isListed && Distance(Vec2(node->Position()), Vec2(place->Position())) < triggerDistance;
}

void NamedPlacePiece::OnTriggerEnd(const Contact2D& other)
{
    if (!isOk)
        reached.Leave(other.node);
}

void NamedPlacePiece::OnCollisionBegin(const Contact2D&)
{
    // Takes the greater of the body's velocity and its travel in the last step, so a piece moved
    // by position is heard too. At a knockSpeed of 20, a speed of 5 gives volume 0.25, and the
    // softer the knock, the likelier it is to be skipped.
    const float speed = std::max(Length(rb->velocity), Length(rb->LastTravel()) / Time::stepSeconds);
    const float volume = std::clamp(speed / manner.knockSpeed, 0.f, 1.f);
    if (volume > Random::Float())
        Audio().CheckEff("suliaoka", 1, volume);
}

} // namespace game
