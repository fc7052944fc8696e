#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class SlipperController;

/// Two slippers are slid under the bare feet they belong to; the feet are shod when both soles are on.
class SlipperPage : public GameLevel {
public:
    void CheckWin();

private:
    void OnCreate() override;
    void OnExit() override;

    Ref<SlipperController> slipper1;
    Ref<SlipperController> slipper2;
};

/// One slipper, a body that stays where it is let go, inside the floor's bounds. Its first child is the line that
/// has to touch the foot whose name the line's name begins with; its second child hears the feet, for the sounds.
class SlipperController : public Controller, public ColliderPointerHandler {
public:
    /// The line touches its foot.
    class SlipperLine : public Component, public ContactHandler2D {
        void OnTriggerBegin(const Contact2D& other) override;
        void OnTriggerEnd(const Contact2D& other) override;
        bool IsOwnFoot(const Ref<Node>& other) const;
    };

    /// Sounds as the slipper comes under a foot and leaves it, once the level has settled.
    class SoundTrigger : public Component, public ContactHandler2D {
        void OnCreate() override;
        void OnTriggerBegin(const Contact2D& other) override { Sound(other, "kapian"); }
        void OnTriggerEnd(const Contact2D& other) override { Sound(other, "yifu2"); }
        void Sound(const Contact2D& other, const char* clip) const;

        bool canTrigger = false;
    };

    bool isOk = false;
    bool isDrag = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<SlipperPage> page;
    Ref<Body2D> rb;
    Vec2 posDelta;
};

} // namespace game
