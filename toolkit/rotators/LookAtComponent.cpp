/*
 * Each drag event points the target at the finger, or away from it, then overwrites that angle
 * with the clamped and stepped one.
 */
#include "toolkit/rotators/LookAtComponent.h"

#include "toolkit/rotators/Pointing.h"

namespace game {

REGISTER_COMPONENT(LookAtComponent);

void LookAtComponent::Describe(Fields& fields)
{
    fields("target", target);
    fields("isBack", isBack);
    fields("min", min);
    fields("max", max);
    fields("angle", angle);
}

void LookAtComponent::OnStart()
{
    if (!target)
        target = node;
}

void LookAtComponent::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    float degrees = Clamp(PointUpAxis(*target, event.position, isBack), min, max);
    // The integer division cuts towards zero: with steps of 45, 100 becomes 90 and -50 becomes
    // -45.
    if (angle != 0)
        degrees = static_cast<int>(degrees) / angle * angle;
    target->SetAngles({0, 0, degrees}, Space::Local);
}

} // namespace game
