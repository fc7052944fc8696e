#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

/// A leaf that the finger swings around its base. It turns with the finger, resists past `fallAngle` (a fifth of
/// the swing then goes into it), and snaps off 10 degrees further, falling away as a dynamic body. Released before
/// that, it swings back to rest. The leaf stands on its base (its pivot) and has a kinematic body.
class SwingSnap : public Controller, public PressHandler, public DragHandler {
public:
    /// Snapped off.
    bool isOk = false;
    /// The bend at which the leaf starts to resist.
    float fallAngle = 0;
    /// The bend in degrees, counter-clockwise.
    float currentAngle = 0;
    /// From the base towards the tip.
    Vec2 basicDirection{0, 1};

    /// The signed angle of the pointer about the base, from the tip's direction, in [-180, 180].
    float SwingAngle(Vec2 worldPoint) const;
    /// The turn of the swing from the last step to `angle`, the short way round, so that a finger passing behind
    /// the base does not jump by a whole turn.
    static float SwingDelta(float lastAngle, float angle) { return DeltaAngle(lastAngle, angle); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    /// Draws `fallAngle`.
    virtual float DrawFallAngle() const = 0;
    /// May hold the bend to one side.
    virtual void LimitBend(float&) const {}
    /// The downward push of the snap, drawn from whole numbers: from `least` up to but not including `beyond`.
    virtual std::pair<int, int> DropImpulse() const = 0;
    virtual void OnSnapped() {}

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Snap(Vec2 pointer);

    Ref<Body2D> rb;
    Vec2 originPos;
    Vec2 lastMousePos;
    float timer = 0;
    bool isDown = false;
    float lastAngle = 0;
    bool isOnece = false;
    Tween angleTweener;
};

} // namespace game
