/*
 * Lets an eye be dragged by the finger that pressed it, fall when let go, and lock into the socket
 * that shares its name. Press and release switch isDown and the gravity, OnUpdate moves the held
 * body after its touch, and the trigger callbacks decide whether a released eye is fixed. Fix ends
 * the eye's physics and has the page check whether all eyes are in. The pupil is a body of its own
 * that adds clicks and short vibrations.
 */
#include "levels/placing/dragon_eyes/DragonEyesPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Canvas.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Largest distance, in world units, from the middle of its socket at which a let-go eye is fixed.
constexpr float fixReach = 0.5f;
constexpr float fallingGravity = 5;
constexpr float fixSeconds = 0.1f;
/// A pupil that moves faster than this, in world units a second, in a held eye may click as it slides on the rim.
constexpr float rattleSpeed = 3;
const std::vector<std::string> clicks = {"longyan1", "longyan2", "longyan3"};

} // namespace

REGISTER_COMPONENT(DragonEyesPage);
REGISTER_COMPONENT(DragonEyesController);

void DragonEyesPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<DragonEyesController> eye = child->Get<DragonEyesController>(); eye && !eye->isOk)
            return;
    Win();
}

void DragonEyesController::Describe(Fields& fields)
{
    fields("anotherEye", anotherEye);
    fields("clampRange", clampRange);
}

void DragonEyesController::OnCreate()
{
    page = node->GetAbove<DragonEyesPage>();
    rb = node->Get<Body2D>();
    blackRT = node->Find("Black");
    blackRT->Add<DragonBlackMono>()->controller = Ref<DragonEyesController>(this);
}

void DragonEyesController::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    const Vec2 pupil = blackRT->AnchoredPosition();
    // The axes are clamped separately, so the pupil stays in a square: with a range of 50, {70,
    // -20} becomes {50, -20}.
    blackRT->SetAnchoredPosition(glm::clamp(pupil, Vec2(-clampRange), Vec2(clampRange)));

    const float s = node->GetAbove<Canvas>()->ScaleFactor();
    // Half the screen in canvas units: 720 pixels at scale 0.5 give 720, so an eye 200 wide may go
    // 620 from the middle.
    const Vec2 screen = Vec2(Screen::size) / s / 2.f;
    const Vec2 half = node->Size() / 2.f;
    const Vec2 at = node->AnchoredPosition();
    const Vec2 kept = glm::clamp(at, half - screen, screen - half);
    if (kept != at)
        node->SetAnchoredPosition(kept);

    if (!isDown || isOk || !rb)
        return;
    for (const Touch& touch : Input::Touches())
        if (touch.pointer == pointer) {
            const Vec2 wanted = PointerEvent{.position = touch.position}.WorldPosition() + posDelta;
            rb->MovePosition(Reach::Nearest(node, wanted));
            // Speed left from a fall or a push would otherwise carry over into the next fall.
            rb->velocity = {};
        }
}

void DragonEyesController::OnPointerDown(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    pointer = event.pointer;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    rb->gravityScale = 0;
    isDown = true;
}

void DragonEyesController::OnPointerUp(const PointerEvent&)
{
    if (isOk)
        return;
    rb->gravityScale = fallingGravity;
    isDown = false;
}

void DragonEyesController::OnTriggerStay(const Contact2D& other)
{
    if (isOk || other.node->name != node->name)
        return;
    // Being held here only arms the check. An eye let go 0.8 from the middle can still be fixed,
    // if it comes within 0.5 before it leaves the trigger.
    if (isDown) {
        canCheck = true;
        return;
    }
    if (canCheck && Distance(Vec2(node->Position()), Vec2(other.node->Position())) < fixReach)
        Fix(other.node);
}

void DragonEyesController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name == node->name)
        canCheck = false;
}

void DragonEyesController::Fix(const Ref<Node>& socket)
{
    isOk = true;
    // Sounds for the second eye of a pair, as the first finds its partner still loose.
    if (anotherEye && anotherEye->isOk)
        Audio().PlayEFF("longyanding");
    Vibrate(15, 0, 0.8f, 0.8f);
    const Vec3 to(Vec2(socket->Position()), node->Position().z);
    node->MoveTo(to, fixSeconds);
    // With the body gone, gravity and contacts can't disturb the slide into the socket.
    rb->Destroy();
    rb = nullptr;
    if (const Ref<Collider2D> circle = node->Get<Collider2D>())
        circle->Destroy();
    page->CheckWin();
}

void DragonEyesController::DragonBlackMono::OnCollisionBegin(const Contact2D&)
{
    if (Random::Float(0, 1) > 0.3f)
        Rattle();
}

void DragonEyesController::DragonBlackMono::OnCollisionStay(const Contact2D&)
{
    // Contact goes on step after step, so about one in five may click, and only in a held eye.
    if (Length(rb->velocity) > rattleSpeed && controller && controller->isDown && Random::Float(0, 1) > 0.8f)
        Rattle();
}

void DragonEyesController::DragonBlackMono::Rattle()
{
    Audio().PlayRandomEFF(clicks);
    Vibrate(15, 0, 0.4f, 0.4f);
}

} // namespace game
