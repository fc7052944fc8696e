/*
 * Each drag event finds the quarter of the target's rectangle under the finger, reads from the
 * motion since the previous event whether that circles clockwise, and turns the target by one
 * step. The quarter check needs the edge points, which are taken from the node at start when no
 * target is set.
 */
#include "toolkit/rotators/TurnAroundComponent.h"

#include "engine/physics2d/Body2D.h"

namespace game {
namespace {

/// Whether a motion in that quarter is clockwise; nothing for one that runs across the circle.
std::optional<bool> SenseOf(E_ClickPosType quarter, Vec2 motion, bool previous)
{
    const bool right = motion.x > 0, left = motion.x<0, up = motion.y> 0, down = motion.y < 0;
    // When neither sense fits the result is empty, and the caller leaves the target as it is.
    const auto either = [](bool clockwise, bool counterClockwise) {
        return clockwise || counterClockwise ? std::optional(clockwise) : std::nullopt;
    };
    // The same motion means opposite senses on opposite sides: right and down is clockwise in the
    // top right, left and up in the bottom left. In the top right (3, -2) turns clockwise, while
    // (3, 2) runs outwards and gives nothing.
    switch (quarter) {
    case E_ClickPosType::TopRight:
        return either(right && down, left && up);
    case E_ClickPosType::TopLeft:
        return either(right && up, !right && !up);
    case E_ClickPosType::DownLeft:
        return either(left && up, !left && down);
    case E_ClickPosType::DownRight:
        return either(left && down, right && up);
    default:
        // Outside the rectangle the motion is not looked at: the crank keeps turning in its last
        // sense.
        return previous;
    }
}

} // namespace

REGISTER_COMPONENT(TurnAroundComponent);

void TurnAroundComponent::Describe(Fields& fields)
{
    fields("Left", Left);
    fields("Right", Right);
    fields("Up", Up);
    fields("Down", Down);
    fields("target", target);
    fields("usePhysicRotate", usePhysicRotate);
    fields("speed", speed);
}

void TurnAroundComponent::OnStart()
{
    // The edges of a target that was set beforehand stay as its owner gave them.
    if (target)
        return;
    target = node;
    TakeEdgesOf(*target);
}

void TurnAroundComponent::TakeEdgesOf(const Node& rectangle)
{
    const Vec3 centre(Vec2(rectangle.Position()), 0);
    // The absolute scale keeps Left to the left of Right on a mirrored target. A size of 200 by
    // 100 at scale 0.01 gives halves of 1 and 0.5.
    const Vec2 half = rectangle.Size() * Vec2(glm::abs(rectangle.WorldScale())) / 2.f;
    Left = centre - Vec3(half.x, 0, 0);
    Right = centre + Vec3(half.x, 0, 0);
    Up = centre + Vec3(0, half.y, 0);
    Down = centre - Vec3(0, half.y, 0);
}

void TurnAroundComponent::OnBeginDrag(const PointerEvent& event)
{
    _startTouchPos = lastPos = event.position;
}

void TurnAroundComponent::OnDrag(const PointerEvent& event)
{
    CurretClickType = QuadrantHelper::ChangePosType(event.position, target->Position(), Left, Up, Right, Down);
    if (const auto clockwise = SenseOf(CurretClickType, event.position - _startTouchPos, _isClockwiseRotate))
        Turn(*clockwise);
    _startTouchPos = lastPos = event.position;
}

void TurnAroundComponent::Turn(bool clockwise)
{
    _isClockwiseRotate = clockwise;
    // How far the finger moved does not matter: at speed 100 a frame of 0.02 s gives 2 degrees,
    // negative for clockwise.
    const float step = (clockwise ? -speed : speed) * Time::Delta();
    currentEuler += step;
    // The body is given the running total as an absolute angle, whereas the node is turned on from
    // where it stands.
    if (usePhysicRotate)
        target->Get<Body2D>()->MoveRotation(currentEuler);
    else
        target->SetAngle(target->Angle() + step);
}

} // namespace game
