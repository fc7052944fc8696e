#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Drags a rectangle by the point where it was grabbed, in reach (toolkit/drag/Reach.h) and within any bounds set.
template <class Base>
class BoundedDrag : public Base, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    /// Bounds of the target's anchored position, besides reach.
    void SetBoundary(float newMinX, float newMaxX, float newMinY, float newMaxY);

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    /// From the pointer to the target's anchored position.
    Vec2 offset;
    /// Its own node unless set.
    Ref<Node> target;
    /// Cleared, it freezes the target until this drag ends.
    bool allowDrag = true;
    /// The target's anchored position after the last event.
    Vec3 lastPos;

private:
    bool isBoundary = false;
};

extern template class BoundedDrag<Controller>;
extern template class BoundedDrag<UILevel>;

/// The base of a thing that the player drags about.
class DragComponent : public BoundedDrag<Controller> {};

/// The base of a level page that takes every drag on itself for one `target`.
class DragCheckComponent : public BoundedDrag<UILevel> {};

/// A DragComponent whose target is always its own node.
class CupController : public DragComponent {
protected:
    void OnCreate() override { target = node; }
};

} // namespace game
