/*
 * Joins a sprung handle and a ball through how far the handle has sunk: the launcher stretches its
 * spring by that depth, and the ball turns it into an impulse when let go. Contacts with the
 * handle arm the ball through isSpring, and a release fires it only while armed. Firing opens the
 * lid by making its collider a trigger, and leaving that trigger shuts it again. Reaching the net
 * wins.
 */
#include "levels/physics/basketball/UIBasketballPage.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "levels/physics/Basketballs.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The launch for each canvas unit that the handle was pushed down, and the push sideways.
constexpr float launchPerUnit = 0.25f;
constexpr float sidewaysLaunch = 1;
constexpr float releasedGravityScale = 9;
/// How far the spring may change before its creak is heard again.
constexpr float creakStep = 10;
/// The sixth touch in a row of the same thing takes the bounce away.
constexpr int mostBouncesInARow = 4;
constexpr int heldOrder = 160;
constexpr int flyingOrder = 140;
constexpr float lidOpenAngle = 100;

} // namespace

REGISTER_COMPONENT(UIBasketballPage);
REGISTER_COMPONENT(LauncherController);
REGISTER_COMPONENT(Ball_BasketBallController);

// The launcher

void LauncherController::OnCreate()
{
    box = node->Find("box");
    handle = box->Find("handle");
    springImg = box->Get<Image>("spring");
    // The ball looks this component up on the handle when it is let go and when it leaves the
    // handle, so it must be added before either can happen.
    handle->Add<HandleMono>();
    springHeight = springImg->node->Size().y;
    springLastHeight = springHeight;
}

void LauncherController::OnUpdate()
{
    const float height = springHeight + handle->Get<HandleMono>()->Sunk();
    const Ref<Node> spring = springImg->node;
    spring->SetSize({spring->Size().x, height});
    // The last height is kept until the change exceeds the step, so slow presses add up. From 300,
    // a height of 292 does nothing, while 289 creaks and becomes the new mark. Growth moves the
    // mark too, but silently.
    if (std::abs(height - springLastHeight) <= creakStep)
        return;
    if (height < springLastHeight) {
        Audio().StopEFF("tanhuangfangsong");
        Audio().PlayEFF("tanhuangshousuo");
    }
    springLastHeight = height;
}

void LauncherController::HandleMono::OnCreate()
{
    rt = node;
    rest = rt->AnchoredPosition();
}

void LauncherController::HandleMono::OnStart()
{
    Start(Settle());
}

Routine LauncherController::HandleMono::Settle()
{
    co_await Seconds(1);
    // Read after the wait, so that whatever x and y the handle has by then are kept and only z
    // changes.
    const Vec3 at = rt->Position();
    rt->SetPosition(Vec3(at.x, at.y, 0));
}

void LauncherController::HandleMono::OnUpdate()
{
    // Only the lower end is held here; a rise above rest is taken back when the ball leaves the
    // handle.
    if (Sunk() < -deepest)
        SinkTo(-deepest);
}

// The ball

void Ball_BasketBallController::OnCreate()
{
    page = node->GetAbove<UIBasketballPage>();
    handleRect = page->node->Find("background/launcher/box/handle");
    up = page->node->Get<Collider2D>("background/dragArea/up");
    circleCollider2D = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
    rb = node->Get<Body2D>();
    // Must be saved before the next call overwrites both values, as releases restore from this
    // copy.
    physicMaterial2D = {circleCollider2D->friction, circleCollider2D->bounciness};
    RemoveMaterial();
}

void Ball_BasketBallController::RemoveMaterial()
{
    circleCollider2D->friction = Material().friction;
    circleCollider2D->bounciness = Material().bounciness;
}

void Ball_BasketBallController::RestoreMaterial()
{
    circleCollider2D->friction = physicMaterial2D.friction;
    circleCollider2D->bounciness = physicMaterial2D.bounciness;
}

void Ball_BasketBallController::SetLidOpen(bool open)
{
    // A trigger reports the ball without blocking it, so the ball can pass and its exit can still
    // be noticed.
    up->isTrigger = open;
    if (const Ref<Node> flap = up->node->Find("flap")) {
        flap->KillTweens();
        flap->RotateTo(open ? lidOpenAngle : 0, 0.15f, Space::Local);
    }
}

void Ball_BasketBallController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    const Vec2 pointer = event.WorldPosition();
    // Keeps the grip point, so that the ball does not jump to centre itself under the finger.
    posDelta = rig2D->Position() - pointer;
    InFixUpdate = true;
    IsDrag = true;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    rig2D->gravityScale = 0;
    rig2D->angularVelocity = 0;
    rig2D->velocity = {};
    lastPos = pointer;
    RemoveMaterial();
    // A ball let go on the handle opened the lid; picked up again, it is not to be carried out through it.
    SetLidOpen(false);
    Basketballs::Bounce();
}

void Ball_BasketBallController::OnColliderDrag(const PointerEvent& event)
{
    if (!IsDrag || IsGameLevelPaused())
        return;
    const Vec2 pointer = event.WorldPosition();
    lastPos = pointer;
    rig2D->MovePosition(Reach::Nearest(node, pointer + posDelta));
}

void Ball_BasketBallController::OnColliderRelease(const PointerEvent&)
{
    // Even in a pause: a finger that has left the ball no longer holds it.
    const bool wasHeld = IsDrag;
    IsDrag = false;
    InFixUpdate = false;
    rig2D->gravityScale = releasedGravityScale;
    RestoreMaterial();
    if (!wasHeld || IsGameLevelPaused() || !isSpring)
        return;
    const float sunk = handleRect->Get<LauncherController::HandleMono>()->Sunk();
    // Sunk is negative when pushed, so the launch points up: at the full depth of 340 it is 0.25 *
    // 340 = 85, and at rest it is 0.
    const float launch = -launchPerUnit * sunk;
    Log("launch {}", launch);
    rig2D->AddImpulse({sidewaysLaunch, launch});
    uIDepth->SetOrder(SortingLayer::GameUI, flyingOrder);
    SetLidOpen(true);
    Audio().StopEFF("tanhuangshousuo");
    Audio().CheckEff("tanhuangfangsong");
    isSpring = false;
}

void Ball_BasketBallController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "handle") {
        node->KillTweens();
        node->SetAngles({0, 0, 0});
        isSpring = true;
        rig2D->freezeRotation = true;
    } else if (!IsDrag && other.node->tag == "boundary") {
        Basketballs::Bounce();
    }
    // The first touch of a thing counts 0, so the sixth in a row counts 5 and passes the limit.
    // Touching something else resets the count but not the material, which comes back at the next
    // release.
    lastJumpCount = other.node == lastObj ? lastJumpCount + 1 : 0;
    lastObj = other.node;
    if (lastJumpCount > mostBouncesInARow)
        RemoveMaterial();
    // Speeds of 5 and above count as full: at 2.5, k is 0.5 and the last two arguments are 0.75
    // and 0.65.
    const float k = std::clamp(Length(rb->velocity) / 5, 0.f, 1.f);
    Vibrate(15, 0, 0.5f + 0.5f * k, 0.3f + 0.7f * k);
}

void Ball_BasketBallController::OnCollisionStay(const Contact2D& other)
{
    // A release clears isSpring, and a ball that stays on the handle gets no new begin contact, so
    // this arms it again.
    if (other.node->name == "handle")
        isSpring = true;
}

void Ball_BasketBallController::OnCollisionEnd(const Contact2D& other)
{
    if (other.node->name != "handle")
        return;
    isSpring = false;
    rig2D->freezeRotation = false;
    const Ref<LauncherController::HandleMono> handle = handleRect->Get<LauncherController::HandleMono>();
    // A handle that sprang above its rest, say to 12, is put back at 0, and any sideways shift is
    // undone as well.
    handle->SinkTo(std::clamp(handle->Sunk(), -LauncherController::deepest, 0.f));
}

void Ball_BasketBallController::OnTriggerBegin(const Contact2D& other)
{
    // Whether the ball is held is not asked, so one carried into the net wins like one that was
    // fired.
    if (other.node->name != "net")
        return;
    Audio().PlayEFF(Basketballs::scored);
    page->Win();
}

void Ball_BasketBallController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name == "up")
        SetLidOpen(false);
}

} // namespace game
