/*
 * Carries the box with the pointer and watches for the moment it lies upside down. A press
 * switches off gravity and rotation, drags move the body, and the release gives both back, so the
 * box keeps its angle while carried. Collision callbacks keep island up to date, and OnUpdate
 * weighs it together with the angle and IsDrag before it calls Win on the page.
 */
#include "levels/physics/box_up/BoxUpPage.h"

#include <cmath>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float fallingGravityScale = 9.8f;
/// How near to upside down the box must lie, in degrees.
constexpr float upsideDownTolerance = 1;
const std::vector<std::string> thuds = {"xiangzi", "xiangzi2", "xiangzi3"};

} // namespace

REGISTER_COMPONENT(BoxUpPage);
REGISTER_COMPONENT(boxController);

void boxController::OnCreate()
{
    page = node->GetAbove<BoxUpPage>();
    rb = node->Get<Body2D>();
    target = node;
}

void boxController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    IsDrag = true;
    // Keeps the grip where the finger took hold: a box at (2, 1) pressed at (2.5, 1.5) gives
    // (-0.5, -0.5), so a pointer at (4, 3) asks for (3.5, 2.5).
    posDelta = rb->Position() - event.WorldPosition();
    lastObj = {};
    rb->gravityScale = 0;
    rb->Halt();
    rb->freezeRotation = true;
}

void boxController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || !IsDrag)
        return;
    rb->MovePosition(Reach::Nearest(target, event.WorldPosition() + posDelta));
}

void boxController::OnPointerUp(const PointerEvent&)
{
    // Pausing is not checked here, so a release during a pause still restores rotation and
    // gravity.
    IsDrag = false;
    rb->freezeRotation = false;
    rb->gravityScale = fallingGravityScale;
}

void boxController::OnCollisionBegin(const Contact2D& contact)
{
    const Ref<Node> other = contact.body ? contact.body->node : contact.node;
    if (other != lastObj) {
        lastObj = other;
        Audio().CheckRandomEFF(thuds);
    }
    if (other->name == "down") {
        island = true;
        Vibrate(18, 0, 1, 1);
    }
}

void boxController::OnCollisionEnd(const Contact2D& contact)
{
    const Ref<Node> other = contact.body ? contact.body->node : contact.node;
    if (other->name == "down")
        island = false;
}

void boxController::OnUpdate()
{
    const float angle = node->Angle();
    if (std::abs(angle - 180) < upsideDownTolerance && page && !page->IsWin && !IsDrag && island)
        page->Win();
}

} // namespace game
