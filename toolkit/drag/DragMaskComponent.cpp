/*
 * Adds the pointer's sideways travel since the last event to the item's anchored x, wrapping it at
 * limits measured once in OnStart, and compares its place with the goal on release. `IsComplete`
 * latches the result, after which begin and drag events are ignored.
 */
#include "toolkit/drag/DragMaskComponent.h"

#include <utility>

namespace game {
namespace {

constexpr float settleSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(DragMaskComponent);

void DragMaskComponent::Describe(Fields& fields)
{
    fields("IsComplete", IsComplete);
    fields("CompleteRange", CompleteRange);
    fields("CompletePos", CompletePos);
    fields.Clip("EffectName", EffectName);
}

void DragMaskComponent::OnStart()
{
    maskRect = node;
    dragItemRect = node->Find("Item");
    offsetx = (maskRect->Size().x + dragItemRect->Size().x) / 2;
    maxoffsetx = maskRect->Size().x / 2 + dragItemRect->Size().x;
}

void DragMaskComponent::OnBeginDrag(const PointerEvent& event)
{
    if (IsComplete)
        return;
    lastpos = event.position;
    if (!EffectName.empty())
        Audio().PlayEFF(EffectName);
}

void DragMaskComponent::OnDrag(const PointerEvent& event)
{
    if (IsComplete)
        return;
    const float dx = event.position.x - std::exchange(lastpos, event.position).x;
    const float localX = dragItemRect->LocalPosition().x;
    // Judged from where the item stood before this event: with a mask 600 wide and an item 400
    // wide, one at 700 goes on from -500 plus dx.
    const float x = localX >= maxoffsetx ? -offsetx
                    : localX <= -offsetx ? maxoffsetx
                                         : dragItemRect->AnchoredPosition().x;
    dragItemRect->SetX(x + dx, Space::Anchored);
    OnDragFunc();
}

void DragMaskComponent::OnEndDrag(const PointerEvent&)
{
    Audio().StopEFF(EffectName);
    if (IsComplete || Distance(dragItemRect->AnchoredPosition(), CompletePos) > CompleteRange)
        return;
    // Set before the move starts, so that no drag shifts the item while it settles at the anchored
    // origin.
    IsComplete = true;
    dragItemRect->MoveTo(Vec2(0), settleSeconds, Space::Anchored).OnComplete(this, [this] { OnCompleteFunc(); });
}

} // namespace game
