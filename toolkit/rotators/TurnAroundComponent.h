#pragma once

#include "engine/input/Handlers.h"
#include "toolkit/rotators/QuadrantHelper.h"

namespace game {

/// The base of a level page with a crank: the target turns at a steady rate in the sense in which the finger circles.
class TurnAroundComponent : public UILevel, public DragHandler {
public:
    /// The middles of the target's edges, in the world. Whoever sets `target` sets these too, with `TakeEdgesOf`
    /// or by hand.
    Vec3 Left, Right, Up, Down;
    /// Its own node unless set.
    Ref<Node> target;

    /// Sets the edge points from the target's rectangle as it stands now, in world units, as the quarter check
    /// compares them with the pointer's world point.
    void TakeEdgesOf(const Node& rectangle);

    /// Whether it last turned clockwise.
    bool GetResult() const { return _isClockwiseRotate; }

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;

    E_ClickPosType CurretClickType = E_ClickPosType::None;
    /// Turns the target's 2D body, so that it pushes what it meets.
    bool usePhysicRotate = false;
    /// All the turning so far.
    float currentEuler = 0;
    /// The pointer at the previous event, under both names.
    Vec2 _startTouchPos, lastPos;
    /// Degrees a second.
    float speed = 100;
    bool _isClockwiseRotate = false;

private:
    void Turn(bool clockwise);
};

} // namespace game
