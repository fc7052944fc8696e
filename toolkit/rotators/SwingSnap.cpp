/*
 * Turns the swing of a finger about the base into a bend, event by event. A press stops the way
 * back and sets the reference angle, the start of a drag arms the bending, and each drag event
 * adds its turn until the leaf snaps or is released. Once `isOk` is set, the pointer handlers do
 * nothing more.
 */
#include "toolkit/rotators/SwingSnap.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Past `fallAngle` only this share of the swing goes into the bend.
constexpr float resistDivisor = 5;
/// Degrees past `fallAngle` at which the leaf snaps.
constexpr float snapMargin = 10;
/// A finger that has stood still this long silences the stretching sound.
constexpr float stillSeconds = 0.2f;
constexpr float stillPixels = 0.1f;
constexpr float returnSeconds = 0.3f;

} // namespace

void SwingSnap::Describe(Fields& fields)
{
    fields("basicDirection", basicDirection);
}

void SwingSnap::OnCreate()
{
    basicDirection = Normalized(basicDirection);
    originPos = node->Position();
    rb = node->Get<Body2D>();
    fallAngle = DrawFallAngle();
}

float SwingSnap::SwingAngle(Vec2 worldPoint) const
{
    return SignedAngle(-basicDirection, originPos - worldPoint);
}

void SwingSnap::OnPointerDown(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    // Both tweens of a release must stop, or they would go on changing the node's angle and
    // `currentAngle` under the finger.
    node->KillTweens();
    angleTweener.Kill();
    // Measured at the press, so that the first drag event adds just the turn made since then,
    // wherever the leaf was touched.
    lastAngle = SwingAngle(event.WorldPosition());
}

void SwingSnap::OnBeginDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    isDown = true;
    timer = 0;
    lastMousePos = event.position;
    Audio().PlayEFF("caiyekala");
}

void SwingSnap::OnUpdate()
{
    if (!isDown)
        return;
    const Vec2 pointer = Input::Position();
    // The drag handler is not relied on here: the pointer is polled each frame, so that a finger
    // standing still is noticed too.
    if (Distance(pointer, lastMousePos) < stillPixels) {
        timer += Time::Delta();
        if (timer > stillSeconds)
            Audio().StopEFF("caiyekala");
    } else {
        timer = 0;
    }
    lastMousePos = pointer;
}

void SwingSnap::OnDrag(const PointerEvent& event)
{
    if (isOk || !isDown || IsGameLevelPaused())
        return;
    const Vec2 pointer = event.WorldPosition();
    const float angle = SwingAngle(pointer);
    float divisor = 1;
    // Judged by the bend before this event. With `fallAngle` 30 and a bend of 32, a turn of 5 adds
    // 1 and gives 33; the snap comes beyond 40.
    if (std::abs(currentAngle) > fallAngle) {
        divisor = resistDivisor;
        if (!isOnece) {
            Audio().CheckEff("ji");
            isOnece = true;
        }
    } else {
        // Back within the angle, the creak is armed again for the next time the bend passes it.
        isOnece = false;
    }
    currentAngle += SwingDelta(lastAngle, angle) / divisor;
    LimitBend(currentAngle);
    lastAngle = angle;
    node->SetAngle(currentAngle);
    if (std::abs(currentAngle) > fallAngle + snapMargin)
        Snap(pointer);
}

void SwingSnap::Snap(Vec2 pointer)
{
    Audio().CheckEff("zheduanka");
    Audio().StopEFF("ji");
    Audio().StopEFF("caiyekala");
    Vibrate(16, 0, 0.8f, Random::Float(0.4f, 0.8f));
    isOk = true;
    isDown = false;
    // A kinematic body does not respond to impulses, so the type changes before the push below.
    rb->type = BodyType::Dynamic;
    const int spin = Random::Int(10, 49);
    const int push = Random::Int(3, 7);
    // A positive bend is counter-clockwise, so an upright leaf leans left: it goes on spinning
    // that way and is pushed to the left.
    const bool isLeft = currentAngle > 0;
    rb->angularVelocity = isLeft ? spin : -spin;
    const auto [least, beyond] = DropImpulse();
    rb->AddImpulse({isLeft ? -push : push, Random::Int(beyond + 1, least)});
    rb->MoveTo({pointer.x, node->Position().y - 3}, 0.1f);
    OnSnapped();
}

void SwingSnap::OnPointerUp(const PointerEvent&)
{
    if (isOk)
        return;
    isDown = false;
    Audio().StopEFF("caiyekala");
    node->RotateTo(0.f, returnSeconds).SetEase(Ease::OutBack);
    // Runs with the same time and ease as the node's rotation, so that a leaf caught on its way
    // back goes on from the bend it shows.
    angleTweener = TweenFloat(this, currentAngle, 0, returnSeconds, [this](float angle) {
                       currentAngle = angle;
                   }).SetEase(Ease::OutBack);
}

} // namespace game
