#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/render/ModelView.h"
#include "framework/Framework.h"

namespace game {

class PetalController;

/// A flower whose petals are pulled off one by one. The level is won when none is left on it.
class PetalPage : public GameLevel {
public:
    /// The petals on the flower; each joins on its first frame and leaves as it falls.
    std::vector<Ref<PetalController>> petals;

    void AddPetal(Ref<PetalController> petal);
    void RemovePetal(const PetalController* petal);

protected:
    void OnUpdate() override;

private:
    /// Until a petal has joined, an empty list means only that none has yet.
    bool hasListed = false;
};

/// A petal, bent by its material's "_MoveX" (sideways) and "_MoveY" (stretch). Dragged, it bends after the finger;
/// held at full stretch for a moment it comes off, the flower shakes, and it follows the finger until it is let go
/// and falls. Let go before, it springs back with an overshoot.
class PetalController : public Controller, public ColliderPointerHandler {
public:
    /// Come off, following the finger.
    bool isFall = false;
    /// Let go once off: falling.
    bool isOk = false;
    /// Which way the petal points from the middle of the flower, in degrees.
    float signAngle = 0;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ComeOff();
    /// Once for each release before it has come off, and once as it does.
    Routine SpringBack();
    Routine BlendBend(Vec2 target, float rate);
    Vec2 Bend() const;
    void SetBend(Vec2 bend);

    Ref<PetalPage> page;
    Ref<ModelView> mr;
    float currentRotate = 0;
    float targetDragTime = 0;
    bool isDraging = false;
    float dragTimer = 0;
    bool isOneceDrag = false;
    Vec2 posDelta;
};

} // namespace game
