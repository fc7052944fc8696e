/*
 * Turns a press, a drag and a release into a peel and then a free move, and lets trigger contacts
 * decide whether the sticker is placed. The press clears the placed state, the drag peels until
 * the sticker comes free and then follows the finger, and contacts are judged again once the
 * release has cleared isDown.
 */
#include "toolkit/peel/SpotSticker.h"

#include "engine/scene/Fields.h"

namespace game {

void SpotSticker::Describe(Fields& fields)
{
    FoldPeelSticker::Describe(fields);
    fields("checkDistance", checkDistance);
}

void SpotSticker::OnColliderPress(const PointerEvent& event)
{
    if (Page().IsWin || IsGameLevelPaused())
        return;
    BeginPeel(event.position);
    isDown = true;
    isOk = false;
    rt->SetZ(static_cast<float>(NextDepth()), Space::Anchored);
}

void SpotSticker::OnColliderDrag(const PointerEvent& event)
{
    if (Page().IsWin || IsGameLevelPaused())
        return;
    if (canMove) {
        FollowFinger(event.position);
        KeepInReach();
    } else if (PeelStep(event.position) == Peel::Freed) {
        OnFreed();
    }
}

void SpotSticker::OnColliderRelease(const PointerEvent&)
{
    // A pause does not block the release, or isDown would stay set and keep contacts from placing
    // the sticker.
    if (Page().IsWin)
        return;
    EndPeel();
    isDown = false;
    OnDrop();
}

void SpotSticker::OnTriggerStay(const Contact2D& contact)
{
    if (Page().IsWin || isDown || !Fits(contact.node->name))
        return;
    // Only the spot that it is placed on can take the place away again, whatever else it touches.
    if (isOk && contact.node != spot)
        return;
    const Vec3 offset = contact.node->Position() - rt->Position();
    if (Length(Vec2(offset.x, offset.y)) >= checkDistance) {
        isOk = false;
        return;
    }
    // A placed sticker stops here, so OnPlaced runs once for a placement and not in every step of
    // contact.
    if (isOk || IsTaken(contact.node))
        return;
    isOk = true;
    spot = contact.node;
    OnPlaced();
}

bool SpotSticker::IsTaken(Ref<Node> candidate) const
{
    for (const Ref<Node>& sibling : node->Parent()->Children())
        if (const auto other = sibling->Get<SpotSticker>(); other && other.Get() != this && other->Spot() == candidate)
            return true;
    return false;
}

} // namespace game
