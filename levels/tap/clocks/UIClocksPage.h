#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A clockmaker's wall of four clocks, all wrong. Their hands are dragged round in twelve steps; when every clock
/// shows seven o'clock (the hour hand on seven, the minute hand on twelve or six) the level is won. The alarm clock
/// on the counter hops and rings whenever a hand is let go in its right place.
class UIClocksPage : public UILevel {
public:
    /// The number of hands that stand right.
    float checkCount = 0;

    void PlayAnim();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Skeleton> sg;
};

/// One hand, turned about its pivot. A hand named "hour" is right on seven; any other hand on twelve or six.
class Pointer_ClockController : public Controller, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    bool StandsRight(float angle) const;

    Ref<UIClocksPage> page;
    Ref<Node> target;
    bool isOk = false;
    /// The hand's angle when it was last let go; at first, the angle that it starts at.
    float lastAngle = 0;
    /// The step of twelve that it stands on.
    int lastnum = 0;
};

} // namespace game
