#include "toolkit/drag/DragComponent.h"

#include "engine/core/Screen.h"

namespace game {

REGISTER_COMPONENT(DragComponent);
REGISTER_COMPONENT(CupController);

template <class Base>
void BoundedDrag<Base>::Describe(Fields& fields)
{
    Base::Describe(fields);
    fields("target", target);
}

template <class Base>
void BoundedDrag<Base>::OnStart()
{
    if (!target)
        target = this->node;
    if (isBoundary)
        return;
    const Vec2 low = -Screen::size / 2.f - target->LocalRect().min;
    const Vec2 high = Screen::size / 2.f - target->LocalRect().max;
    minX = low.x;
    maxX = high.x;
    minY = low.y;
    maxY = high.y;
}

template <class Base>
void BoundedDrag<Base>::SetBoundary(float newMinX, float newMaxX, float newMinY, float newMaxY)
{
    minX = newMinX;
    maxX = newMaxX;
    minY = newMinY;
    maxY = newMaxY;
    isBoundary = true;
}

template <class Base>
void BoundedDrag<Base>::OnBeginDrag(const PointerEvent& event)
{
    if (Base::IsGameLevelPaused())
        return;
    offset = target->AnchoredPosition() - event.position;
    lastPos = Vec3(target->AnchoredPosition(), 0);
}

template <class Base>
void BoundedDrag<Base>::OnDrag(const PointerEvent& event)
{
    if (!allowDrag || Base::IsGameLevelPaused())
        return;
    target->SetAnchoredPosition(Rect{{minX, minY}, {maxX, maxY}}.Nearest(event.position + offset));
    lastPos = Vec3(target->AnchoredPosition(), 0);
}

template <class Base>
void BoundedDrag<Base>::OnEndDrag(const PointerEvent&)
{
    allowDrag = true;
}

template class BoundedDrag<Controller>;
template class BoundedDrag<UILevel>;

} // namespace game
