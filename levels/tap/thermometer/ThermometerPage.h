#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A thermometer on a garden fence in the summer sun. Held anywhere, its column rises while the bulb's ring pulses;
/// let go, it falls again. A full column wins.
class ThermometerPage : public UILevel, public PressHandler {
public:
    /// Change of the column's fill per physics step.
    float fillSpeed = -0.01f;
    Ref<Image> circleImg;
    Ref<Image> fillImg;
    bool isDown = false;

    /// One cycle of the ring's pulse, which starts the next.
    void Anim();
    Routine VibrateCoroutine();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace game
