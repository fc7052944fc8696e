#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// The row of page dots. Rubbing it sideways leafs through the screens.
class UIPointScrollbar : public Controller, public PressHandler, public DragHandler {
public:
    /// Asks for the screen that the finger has stepped to.
    Callback<int> onScrub;

    int PointCount() const { return pointCount; }
    void SetPointsCount(int count);
    void SetPointIndex(int point);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void RefreshPointOrder(bool needAnim);
    void Swell(float scale);

    int pointCount = 1;
    int currentPoint = 0;
    float downX = 0;
};

} // namespace game
