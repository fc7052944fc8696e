/*
 * Each drag event turns the target by a step that depends on the direction of the move since the
 * previous event and on the frame time.
 */
#include "toolkit/rotators/RotateComponent.h"

namespace game {

REGISTER_COMPONENT(RotateComponent);

void RotateComponent::Describe(Fields& fields)
{
    fields("target", target);
    fields("speed", speed);
    fields("isReverse", isReverse);
}

void RotateComponent::OnStart()
{
    if (!target)
        target = node;
}

void RotateComponent::OnBeginDrag(const PointerEvent& event)
{
    lastPos = event.position;
}

void RotateComponent::OnDrag(const PointerEvent& event)
{
    // Normalizing drops the length: a move of (3, 4) gives 0.6, which at speed 80 and a frame of
    // 0.02 s turns 0.96 degrees.
    const float sideways = Normalized(event.position - lastPos).x;
    target->SetAngle(target->Angle() + (isReverse ? -sideways : sideways) * speed * Time::Delta());
    lastPos = event.position;
}

} // namespace game
