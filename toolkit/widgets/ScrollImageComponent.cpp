/*
 * Keeps a strip endless by moving items from one end to the other while it is dragged. The base
 * view moves the content first, and RecycleOneItem then checks the new position, shifting at most
 * one item for each drag event.
 */
#include "toolkit/widgets/ScrollImageComponent.h"

namespace game {

REGISTER_COMPONENT(ScrollImageComponent);

ScrollImageComponent::ScrollImageComponent()
{
    vertical = false;
    wheelStep = 0;
}

void ScrollImageComponent::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    OnBeginDragFunc();
    ScrollView::OnBeginDrag(event);
}

void ScrollImageComponent::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    ScrollView::OnDrag(event);
    Vibrate(10, 0, 0.4f, 0.2f);
    RecycleOneItem();
}

void ScrollImageComponent::OnEndDrag(const PointerEvent& event)
{
    // Even in a pause, or the view would wait for ever for a finger that has gone.
    ScrollView::OnEndDrag(event);
    // In a pause the release is not reported, and the zero velocity keeps the strip from gliding
    // on.
    if (IsGameLevelPaused())
        velocity = {};
    else
        OnEndDragFunc(this);
}

void ScrollImageComponent::RecycleOneItem()
{
    const float x = content->AnchoredPosition().x;
    const float viewWidth = Viewport()->Size().x;
    // With a view of 100 and a content of 500, the first item goes to the end at x <= -300, and
    // the last to the start at x >= -100. The shift by the item's width makes up for its change of
    // place.
    if (x <= 2 * viewWidth - content->Size().x) {
        const Ref<Node> first = content->Child(0);
        first->BringToFront();
        content->SetX(x + first->Size().x, Space::Anchored);
    } else if (x >= -viewWidth) {
        const Ref<Node> last = content->Child(content->ChildCount() - 1);
        last->SendToBack();
        content->SetX(x - last->Size().x, Space::Anchored);
    }
}

} // namespace game
