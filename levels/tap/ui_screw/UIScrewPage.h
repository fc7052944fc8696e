#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A drill stands on a screw over a plank on two trestles. Each stroke of the finger to the right on the drill spins
/// it and drives the screw down; when the screw is home the bench shakes and the level is won.
class UIScrewPage : public UILevel, public DragHandler, public ContactHandler2D {
public:
    Ref<Skeleton> spine_screw;

    class ScrewMono;

private:
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void OnTriggerBegin(const Contact2D& contact) override;
};

/// Spins the drill and drives it down while the finger on it moves to the right.
class UIScrewPage::ScrewMono : public Controller, public ColliderPointerHandler {
public:
    Ref<Skeleton> sg;
    Ref<UIScrewPage> page;
    /// The pointer in the last frame, in screen pixels.
    Vec2 lastPos;
    /// Time since the finger last moved to the right.
    float timer = 0;

private:
    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
};

} // namespace game
