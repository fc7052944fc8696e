#pragma once

#include "framework/Framework.h"

namespace game {

/// Keeps the gyroscope switched on and its latest reading at hand.
class GyroComponent : public Component {
protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    Quat rotation{1, 0, 0, 0};
    Vec3 gravity;
    Vec3 rotationRate;
    float updateInterval = 0;
    Vec3 userAcceleration;
};

} // namespace game
