/*
 * Moves an item of a row between its slots and lets one finger carry it. A grab records the finger
 * and its offset, following and dropping answer only to that finger, and letting go slides the
 * item back to the slot it is given.
 */
#include "toolkit/rows/RowItem.h"

namespace game {

void RowItem::Describe(Fields& fields)
{
    fields("sortingNum", sortingNum);
}

void RowItem::SetSortingNum(int index, Vec2 slot, bool force, bool needVib, bool needAnim)
{
    // A repeated index is ignored, so calling this for a whole row disturbs just the items whose
    // place changed.
    if (index == sortingNum && !force)
        return;
    // A slide still under way would pull the item towards its old slot.
    node->KillTweens();
    sortingNum = index;
    currentPos = slot;
    if (needVib && shiftBuzz)
        (*shiftBuzz)();
    // Runs before the slide and also without one, when `currentPos` is already the new slot;
    // `OnSlid` waits for the end of a slide.
    OnSlotTaken();
    if (needAnim)
        node->MoveTo(currentPos, slideSeconds, Space::Anchored).OnComplete(this, [this] { OnSlid(); });
}

void RowItem::Grab(const PointerEvent& event, int order, std::string_view clip, Buzz buzz)
{
    node->KillTweens();
    holder = event.pointer;
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    // Keeps the item from jumping to the finger: held at 5 by a finger at 4, the offset is 1, and
    // a finger at 6 puts it at 7.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Audio().PlayEFF(clip);
    buzz();
}

bool RowItem::Follow(const PointerEvent& event, Vec2 along)
{
    if (holder != event.pointer)
        return false;
    const Vec2 was(node->Position());
    const Vec2 to = event.WorldPosition() + posDelta;
    // Only axes with a non-zero part in `along` follow: (1, 0) slides sideways and keeps y.
    node->SetPosition(Vec3(along.x != 0 ? to.x : was.x, along.y != 0 ? to.y : was.y, 0));
    return true;
}

bool RowItem::Drop(const PointerEvent& event, int order, std::string_view heldClip, std::string_view clip, Buzz buzz)
{
    if (holder != event.pointer)
        return false;
    // Frees the item for the next grab; a second release by the same finger then returns false.
    holder.reset();
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    if (!heldClip.empty())
        Audio().StopEFF(heldClip);
    if (!clip.empty())
        Audio().PlayEFF(clip);
    buzz();
    return true;
}

bool RowItem::LetGo(const PointerEvent& event, int order, Vec2 slot, std::string_view heldClip, std::string_view clip,
                    Buzz buzz)
{
    if (!Drop(event, order, heldClip, clip, buzz))
        return false;
    // Forced, because the index is unchanged although the item has been carried away from its
    // slot.
    SetSortingNum(sortingNum, slot, true, true, true);
    return true;
}

} // namespace game
