/*
 * Drags a target in anchored coordinates, inside a rectangle if one was set, with one template
 * serving both controllers and level pages. The offset taken when the drag begins keeps the target
 * from jumping to the finger.
 */
#include "toolkit/drag/DragComponent.h"

#include "toolkit/drag/Reach.h"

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
    const Vec2 wanted = event.position + offset;
    // With maxX at 100, a wanted x of 130 becomes 100. Reach comes afterwards and so has the last
    // word.
    const Vec2 bounded = isBoundary ? Rect{{minX, minY}, {maxX, maxY}}.Nearest(wanted) : wanted;
    target->SetAnchoredPosition(Reach::Nearest(target, bounded, Space::Anchored));
    lastPos = Vec3(target->AnchoredPosition(), 0);
}

template <class Base>
void BoundedDrag<Base>::OnEndDrag(const PointerEvent&)
{
    // Clearing allowDrag therefore blocks only the drag in progress.
    allowDrag = true;
}

// The members are defined in this source file, so both versions have to be instantiated here for
// other files to link.
template class BoundedDrag<Controller>;
template class BoundedDrag<UILevel>;

} // namespace game
