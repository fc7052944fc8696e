#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics3d/Contact3D.h"
#include "framework/Framework.h"

namespace game {

/// A flash drive lies before the laptop's port with its wrong face up. Dragged up or down it flips about its length;
/// dragged sideways it slides towards the port. Only face up does it go in far enough to reach the port's inside;
/// wrong face up it bumps against the port's mouth.
class USBPage : public GameLevel {};

class USBController : public Controller, public ColliderPointerHandler, public ContactHandler3D {
public:
    /// Which face looks at the player.
    enum class USBDir { None, Front, Back };

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact3D& other) override;
    void OnTriggerEnd(const Contact3D& other) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// The drive's light blinks as the laptop finds it, and stays on.
    Routine LightCoroutine();

    Ref<USBPage> page;
    /// Lies under the drive wherever it slides.
    Ref<Node> shadow;
    float shadowShift = 0;
    /// The turn about its length at the end of the last hold, and while held.
    Vec3 angles{180, 0, 0};
    Vec3 currentRotate{180, 0, 0};
    USBDir usbDir = USBDir::Back;
    /// The face last announced with a click.
    USBDir currentDir = USBDir::Back;
    /// From the pointer to the drive at the press, in the world.
    Vec2 deltaPos;
    /// The pointer at the press, and now, in the world.
    Vec2 startPosition;
    Vec2 pointer;
    bool isKeeping = false;
    bool isWin = false;
    /// Face up in the port's mouth, where it no longer flips.
    bool isInHole = false;
};

} // namespace game
