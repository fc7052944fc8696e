#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// The base of a level page that notes which way the player swiped.
class DirectionComponent : public UILevel, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) final { beginPos = event.position; }
    void OnEndDrag(const PointerEvent& event) final { direction = Normalized(beginPos - event.position); }

protected:
    /// From the end of the last swipe back to its start, of length 1.
    Vec2 direction;

private:
    Vec2 beginPos;
};

} // namespace game
