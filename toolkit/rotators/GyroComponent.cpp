/*
 * Switches the platform's gyroscope on at start, copies a whole reading into the fields at each
 * physics step, and switches it off on destruction, so between steps the fields keep the values of
 * the last one.
 */
#include "toolkit/rotators/GyroComponent.h"

#include "engine/platform/Platform.h"

namespace game {

REGISTER_COMPONENT(GyroComponent);

void GyroComponent::OnStart()
{
    Platform::Current().EnableGyroscope(true);
}

void GyroComponent::OnPhysicsStep()
{
    const GyroscopeReading reading = Platform::Current().Gyroscope();
    rotation = reading.attitude;
    gravity = reading.gravity;
    rotationRate = reading.rotationRate;
    updateInterval = reading.updateInterval;
    userAcceleration = reading.userAcceleration;
}

void GyroComponent::OnDestroy()
{
    Platform::Current().EnableGyroscope(false);
}

} // namespace game
