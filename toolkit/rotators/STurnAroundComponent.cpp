/*
 * A grab notes the target's local angle, the first drag event after it fixes the offset to the
 * finger's angle, and each drag event applies that offset.
 */
#include "toolkit/rotators/STurnAroundComponent.h"

#include "toolkit/rotators/Pointing.h"

#include <utility>

namespace game {

REGISTER_COMPONENT(STurnAroundComponent);

void STurnAroundComponent::Describe(Fields& fields)
{
    fields("target", target);
}

void STurnAroundComponent::OnStart()
{
    if (!target)
        target = node;
}

void STurnAroundComponent::OnBeginDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    offsetZ = 0;
    isFirst = true;
    beginEuler = target->Angles(Space::Local);
}

void STurnAroundComponent::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    const float facingAway = PointUpAxis(*target, event.position, true);
    // Grabbed at 30 with the first facing at 100, the offset is 70 and the target stays at 30; a
    // facing of 120 then gives 50.
    if (std::exchange(isFirst, false))
        offsetZ = facingAway - beginEuler.z;
    target->SetAngles({0, 0, target->Angle() - offsetZ});
}

} // namespace game
