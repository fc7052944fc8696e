#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

class TurntableController;

/// A stone lock in the floor of a jungle ruin: three rings round a well of gems, each with a piece of a golden ray.
/// The rings are turned by circling a finger round the middle; when the ray runs whole to the notch, the gems rise.
class TurntablePage : public UILevel {
public:
    Ref<TurntableController> large, big, normal;
    /// The gems in the well, held still at the start of their animation until the lock opens.
    Ref<Skeleton> diamonds;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A ring of the lock. It turns by seven tenths of the way the finger goes round the middle.
class TurntableController : public Controller, public PressHandler, public DragHandler {
public:
    /// The ring was last let go near enough to its place, and settled in it.
    bool isOk = false;
    Ref<TurntablePage> page;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    /// The finger's angle round the middle, counter-clockwise from the right, in -180..180.
    float PointerAngle(const PointerEvent& event) const;
    void PlayDust();

    /// The grinding dust, the page's child named after the ring and "vfx".
    Ref<Node> vfx;
    float startAngle = 0;
    Vec3 basicRotate;
    bool isAnimEnd = true;
};

} // namespace game
