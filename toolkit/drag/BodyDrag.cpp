/*
 * Drags physics bodies by leading them after the pointer, either by their centre or by the point
 * where they were grabbed. Both ways go through Lead, which needs lastPos set when the drag
 * begins, and both use IsDrag to let physics steps follow the pointer between its events.
 */
#include "toolkit/drag/BodyDrag.h"

#include "engine/input/Input.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float releasedGravityScale = 9;

} // namespace

REGISTER_COMPONENT(SuperDragComponent);
REGISTER_COMPONENT(Rigidbody2DDragComponent);

void PickUp(Body2D& body)
{
    body.gravityScale = 0;
    body.Halt();
}

void BodyDrag::Describe(Fields& fields)
{
    fields("rig2D", rig2D);
    fields("target", target);
}

void BodyDrag::OnStart()
{
    if (!target)
        target = node;
}

void BodyDrag::ComeBackWhenLost()
{
    // Several drags may share a body, which needs only one of these.
    if (!rig2D->node->Get<ReturnToReach>())
        rig2D->node->Add<ReturnToReach>();
}

void BodyDrag::Lead(Vec2 pointer, Vec2 shift)
{
    // A pointer that went from x = 2 to 5 sends the body to 8, before shift and reach. If it then
    // rests, the next call aims at 5.
    rig2D->MovePosition(Reach::Nearest(rig2D->node, pointer + (pointer - lastPos) + shift));
    lastPos = pointer;
}

void SuperDragComponent::Describe(Fields& fields)
{
    BodyDrag::Describe(fields);
    fields("InFixUpdate", InFixUpdate);
}

void SuperDragComponent::OnStart()
{
    BodyDrag::OnStart();
    // Has to come before ComeBackWhenLost, which works on the body.
    if (!rig2D)
        rig2D = node->Get<Body2D>();
    ComeBackWhenLost();
}

void SuperDragComponent::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    IsDrag = true;
    PickUp(*rig2D);
    lastPos = event.WorldPosition();
}

void SuperDragComponent::OnDrag(const PointerEvent& event)
{
    if (!IsGameLevelPaused())
        Lead(event.WorldPosition());
}

void SuperDragComponent::OnPhysicsStep()
{
    if (IsDrag && InFixUpdate)
        Lead(Input::WorldPosition());
}

void SuperDragComponent::OnEndDrag(const PointerEvent& event)
{
    BodyDrag::OnEndDrag(event);
    // PickUp took the weight away, so without this the body would hang where it was let go.
    rig2D->gravityScale = releasedGravityScale;
}

void Rigidbody2DDragComponent::OnStart()
{
    BodyDrag::OnStart();
    if (!rig2D)
        rig2D = target->Get<Body2D>();
    if (!collider2d)
        collider2d = target->Get<Collider2D>();
    ComeBackWhenLost();
}

void Rigidbody2DDragComponent::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    IsDrag = true;
    lastPos = event.WorldPosition();
    offset = Vec2(target->Position()) - lastPos;
}

void Rigidbody2DDragComponent::OnPhysicsStep()
{
    if (IsDrag)
        Lead(Input::WorldPosition(), offset);
}

} // namespace game
