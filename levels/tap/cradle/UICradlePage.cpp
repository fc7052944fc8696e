/*
 * Adds up rocking time and wins once it passes sleepAfter. The base class turns the target found
 * in OnCreate, and OnDrag takes back a step that goes too far. OnUpdate compares the angles frame
 * by frame, so holding the cradle still at a tilt adds nothing.
 */
#include "levels/tap/cradle/UICradlePage.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float rockSpeed = 80;
/// The cradle swings no further than this either way.
constexpr float mostSwing = 10;
/// The tilt at which the rocking is felt at its strongest.
constexpr float fullTilt = 18;
constexpr float sleepAfter = 5;

} // namespace

REGISTER_COMPONENT(UICradlePage);

void UICradlePage::OnCreate()
{
    target = node->Find("cradle");
    spine_head = target->Find("child/spine_head")->Get<Skeleton>();
    speed = rockSpeed;
    isReverse = true;
}

void UICradlePage::OnStart()
{
    RotateComponent::OnStart();
    lastRotate = target->Angles(Space::Local);
    Audio().PlayAMB("baobaoku");
}

void UICradlePage::OnExit()
{
    Audio().StopAMB("baobaoku");
}

void UICradlePage::OnDrag(const PointerEvent& event)
{
    // The base class turns the cradle first, so the old angles are kept to undo the whole step:
    // from 9 degrees, a step to 12 leaves it at 9, not 10.
    const Vec3 before = target->Angles(Space::Local);
    RotateComponent::OnDrag(event);
    if (std::abs(DeltaAngle(0, target->Angle(Space::Local))) > mostSwing)
        target->SetAngles(before, Space::Local);
}

void UICradlePage::OnUpdate()
{
    if (IsWin || willWin)
        return;
    // At 9 degrees tilt is 0.5, and the first argument below becomes 5.
    const float tilt = std::min(std::abs(DeltaAngle(0, target->Angle(Space::Local))), fullTilt) / fullTilt;
    Vibrate(static_cast<int>(10 * tilt), 0, tilt, 0.4f);
    const Vec3 angles = target->Angles(Space::Local);
    if (angles != lastRotate) {
        lastRotate = angles;
        rotatetime += Time::Delta();
    }
    if (rotatetime <= sleepAfter)
        return;
    willWin = true;
    spine_head->Play("sleep", true);
    Audio().PlayEFF("baobaoshui", {this, [] { Audio().PlayEFF("bayinhe"); }});
    Audio().StopAMB("baobaoku");
    Win();
}

} // namespace game
