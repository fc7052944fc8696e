#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
}

namespace game {

/// A bottle on a terrace under the vines, its rubber stopper in the neck: pull the stopper's knob up until the stem
/// gives, and the stopper pops out with a spurt of foam.
class WineStopperPage : public UILevel {};

/// The stopper. Its tip follows the finger upwards, within reach of the neck; let go short of the pop, it springs
/// back, and pulled far enough it pops.
class WineStopperController : public Controller, public ColliderPointerHandler {
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    bool IsIgnoring() const { return isAnim || isOk; }
    void PopOut();
    /// Spurts foam from the neck for a little over a second, less and less of it.
    Routine Foam();
    /// The stem reaches from the plug to the knob, however far that has gone.
    void StretchStem();

    Ref<WineStopperPage> page;
    Ref<Node> bone;
    Ref<Node> stem;
    /// The knob's picture, on the tip while it is pulled.
    Ref<Node> knob;
    Ref<Body2D> body;
    Vec3 originBonePos;
    float stemLength = 0;
    bool canOut = false;
    bool isOk = false;
    Vec2 posDelta;
    bool isAnim = false;
    bool isPlayOneceSFX = false;
    Vec2 lastPos;
};

} // namespace game
