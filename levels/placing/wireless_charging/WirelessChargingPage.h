#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A phone with a flat battery, its low mark blinking, is laid on the charging pad. Resting there, it shudders, the
/// battery fills in a moment, the screen lights up and the level is won.
class WirelessChargingPage : public UILevel {
public:
    /// The phone has been laid on the pad; there is no taking it back.
    bool isCharging = false;

    /// Drags it by the point where it was grabbed, and starts the charge when it lies on the pad.
    class PhoneMono : public Controller, public DragHandler, public ContactHandler2D {
    public:
        void OnBeginDrag(const PointerEvent& event) override;
        void OnDrag(const PointerEvent& event) override;
        void OnEndDrag(const PointerEvent& event) override;
        void OnTriggerStay(const Contact2D& other) override;

    private:
        void OnCreate() override;
        Routine ShakePhoneCoroutine();

        Ref<WirelessChargingPage> page;
        /// Held, until it has shrunk back after the release.
        bool isDown = false;
        /// From the pointer to the phone, in the world.
        Vec2 posDelta;
    };

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine LowBatteryCoroutine();

    Ref<Node> phone;
    Ref<Node> closeScreen;
    Ref<Node> openScreen;
    Ref<Image> fill;
    /// The low-battery mark, gone once the charge begins.
    Ref<Node> frag;
    /// From 0 to 1.
    float currentBattery = 0;
};

} // namespace game
