#include "toolkit/rows/RowItem.h"

namespace game {
namespace {

constexpr float slideSeconds = 0.2f;

} // namespace

void RowItem::Describe(Fields& fields)
{
    fields("sortingNum", sortingNum);
}

void RowItem::SetSortingNum(int index, Vec2 slot, bool force, bool needVib, bool needAnim)
{
    if (index == sortingNum && !force)
        return;
    node->KillTweens();
    sortingNum = index;
    currentPos = slot;
    if (needVib)
        Vibrate(15, 0, 0.8f, 1);
    if (needAnim)
        node->MoveTo(currentPos, slideSeconds, Space::Anchored);
}

void RowItem::Grab(const PointerEvent& event, int order, std::string_view clip)
{
    node->KillTweens();
    holder = event.pointer;
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Audio().PlayEFF(clip);
    Vibrate(15, 0, 0.8f, 0.8f);
}

bool RowItem::Follow(const PointerEvent& event)
{
    if (holder != event.pointer)
        return false;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    return true;
}

bool RowItem::LetGo(const PointerEvent& event, int order, Vec2 slot, std::string_view heldClip, std::string_view clip)
{
    if (holder != event.pointer)
        return false;
    holder.reset();
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    SetSortingNum(sortingNum, slot, true, true, true);
    Audio().StopEFF(heldClip);
    Audio().PlayEFF(clip);
    Vibrate(15, 0, 0.8f, 0.4f);
    return true;
}

} // namespace game
