#pragma once

#include "toolkit/drag/ChildDragComponent.h"

namespace game {

/// A slice of watermelon on a plate, full of seeds: pull each one out with a finger. When none is left, it is won.
class UIWatermelonPage : public dragbase {};

/// A seed. Pressed and pulled, it tilts towards the finger; pulled farther it comes loose with a jolt of the slice,
/// follows the finger, and drops away when let go.
class WatermelonController : public ChildDragComponent, public ColliderPointerHandler {
public:
    /// How long and how hard the slice and its seeds jolt when a seed comes loose.
    float shakeTime = 0.5f;
    float shakeStrength = 0.5f;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCanDrag() override;

    Ref<Node> shadow;
};

} // namespace game
