/*
 * Moves a ring by hand and confines it to whatever finger it is on. Trigger contacts drive two
 * states, lockedX and isfinger1, which the drag, release and update handlers read to choose the
 * ring's x: free, fixed to the finger's centre, or along the thumb's slanted line. Solid contact
 * with the ring finger's foot ends the level through the page above the ring in the node tree.
 */
#include "levels/placing/wedding_ring/WeddingRingPage.h"

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

const std::string fingerMark = "finger";
const std::string thumb = "finger1";
const std::string ringFingerFoot = "finger4Pos";
/// Where a ring let go on the thumb comes to rest, in the world.
constexpr Vec3 thumbRest{-3.7f, 1.4f, 0};
constexpr float thumbAngle = 16;
/// Off a finger the ring is held on its side.
constexpr float sideAngle = 90;

/// The slanted thumb: the line that a ring on it slides along.
float ThumbX(float y)
{
    // At the height of thumbRest, 1.4, this gives about -3.67, close to the rest's own x of -3.7,
    // so the settling slide hardly leaves the line.
    return -y / 3 - 3.2f;
}

} // namespace

REGISTER_COMPONENT(WeddingRingPage);
REGISTER_COMPONENT(WeddingRingController);

void WeddingRingController::OnCreate()
{
    rb = node->Get<Body2D>();
}

void WeddingRingController::TurnTo(float angle, float seconds)
{
    node->KillTweens();
    node->RotateTo(Vec3(0, 0, angle), seconds);
}

void WeddingRingController::SettleOnThumb()
{
    node->MoveTo(thumbRest, 0.3f);
}

void WeddingRingController::OnUpdate()
{
    // A ring lying on a straight finger is put back on its centre line. The thumb is left out
    // because its x changes with height.
    if (lockedX && !isDown && !isfinger1 && node->Position().x != lockedXValue)
        node->SetX(lockedXValue);
}

void WeddingRingController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isDown = true;
    rb->velocity = {};
    Audio().PlayEFF("jiezhinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
    posDelta = rb->Position() - event.WorldPosition();
    node->KillTweens();
    if (!lockedX)
        node->RotateTo(Vec3(0, 0, sideAngle), 0.5f);
}

void WeddingRingController::OnColliderDrag(const PointerEvent& event)
{
    if (isWin || IsGameLevelPaused())
        return;
    const float y = event.WorldPosition().y + posDelta.y;
    float x = event.WorldPosition().x + posDelta.x;
    // The height still follows the pointer; only x is replaced, so a sideways pull cannot take the
    // ring off its finger.
    if (lockedX)
        x = isfinger1 ? ThumbX(y) : lockedXValue;
    rb->MovePosition(Reach::Nearest(node, {x, y}));
}

void WeddingRingController::OnColliderRelease(const PointerEvent&)
{
    // Cleared even while the game is paused, since OnUpdate and OnTriggerBegin act on whether the
    // ring is held.
    isDown = false;
    if (isfinger1)
        SettleOnThumb();
    else if (!lockedX)
        TurnTo(0, 0.2f);
    Vibrate(15, 0, 0.8f, 0.4f);
}

void WeddingRingController::OnTriggerBegin(const Contact2D& other)
{
    const std::string& name = other.node->name;
    if (name.size() <= 5 || !name.starts_with(fingerMark))
        return;
    if (name == thumb) {
        isfinger1 = true;
        TurnTo(thumbAngle, 0.2f);
        // Must follow TurnTo, which kills the node's tweens and would stop this slide too. A held
        // ring settles on release instead.
        if (!isDown)
            SettleOnThumb();
    } else {
        TurnTo(0, 0.2f);
    }
    lockedX = true;
    lockedXValue = other.node->Position().x;
    if (other.node->ChildCount() > 0)
        other.node->Child(0)->SetActive(true);
}

void WeddingRingController::OnTriggerEnd(const Contact2D& other)
{
    const std::string& name = other.node->name;
    // A ring that leaves a finger below its middle stays bound to it.
    if (!name.starts_with(fingerMark) || node->Position().y < other.node->Position().y)
        return;
    if (name == thumb)
        isfinger1 = false;
    TurnTo(sideAngle, 0.5f);
    lockedX = false;
    if (other.node->ChildCount() > 0)
        other.node->Child(0)->SetActive(false);
}

void WeddingRingController::OnCollisionBegin(const Contact2D& other)
{
    // The flag is set before the win is reported, so a further touch of the foot does not report
    // it again.
    if (isWin || other.node->name != ringFingerFoot)
        return;
    isWin = true;
    Audio().PlayEFF("ido");
    node->GetAbove<WeddingRingPage>()->Win();
}

} // namespace game
