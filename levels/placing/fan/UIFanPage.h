#pragma once

#include "toolkit/rotators/STurnAroundComponent.h"

namespace game {

/// A paper fan spread on its stand, its blades knocked askew about the rivet. Each blade is turned back by circling
/// a finger around the rivet; the painting comes whole when every blade stands in its place.
class UIFanPage : public UILevel {
public:
    /// Wins once every blade stands within a degree of its place.
    void CheckWin();
};

/// A blade of the fan: the turning part, whose first child "child" is its strip of the painting. The blade is in its
/// place when its own angle cancels that of its strip.
class FanController : public STurnAroundComponent {
public:
    Ref<UIFanPage> page;
    /// Bounds of the blade's angle, folded into -180..180.
    int minRotate = -180, maxRotate = 180;

    /// How far the blade stands from its place, in degrees.
    float Misalignment() const;

    void Describe(Fields& fields) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<Node> child;
    /// The 5-degree step at the previous drag event, for the clicks of the ribs.
    int lastnum = 0;
};

} // namespace game
