/*
 * Throws paper balls at a bin, one after another. The page copies a template ball, flies the copy
 * in and enables it on arrival; the ball then follows the finger until it is lifted far enough or
 * let go, and physics takes over. Hitting the bin wins, while hitting the ground counts a failure,
 * calls for the next ball and lets the old one settle and vanish. Gravity and the time scale are
 * global, so the page puts both back on exit.
 */
#include "levels/physics/paper_ball/ashbinPage2.h"

#include "engine/core/Random.h"
#include "engine/physics3d/Physics3D.h"

namespace game {
namespace {

constexpr float playSpeed = 1.4f;
const Vec3 ballGravity{0, -20, 0};
/// Where a new ball comes from, and how long it takes to arrive.
const Vec3 flyInOffset{0, 0, -5};
constexpr float flyInSeconds = 0.5f;
/// The ball follows the finger at this many pixels a world unit.
constexpr float pixelsPerUnit = 350;
/// A ball lifted this high above its rest is thrown.
constexpr float throwLift = 0.5f;
/// A lift within this time is a flick; a slower one, or letting go, only lobs the ball.
constexpr float flickSeconds = 0.3f;
constexpr float flickReach = 0.6f;
constexpr float flickStrength = 65;
constexpr float sideStrength = 12;
const Vec3 lob{0, 7.5f, 7.5f};
constexpr float settleWait = 1;
constexpr float leastDamping = 1;
constexpr float mostDamping = 1.5f;
constexpr float vanishSeconds = 0.3f;
const std::vector<std::string> paperSounds = {"zhituanda", "zhituanda2"};

} // namespace

REGISTER_COMPONENT(ashbinPage2);
REGISTER_COMPONENT(GarbageController);

void ashbinPage2::OnStart()
{
    paperBall = node->Find("PaperBall");
    const Ref<Node> camera = node->Find("camera");
    currentCam = camera->Get<Camera>();
    camera->SetActive(true);
    Time::SetScale(playSpeed);
    GenerateNewGarbage();
}

void ashbinPage2::GenerateNewGarbage()
{
    // The template itself stays in place: its position is where each new ball comes to rest.
    const Vec3 rest = paperBall->Position();
    const Ref<Node> ball = paperBall->Copy(node);
    ball->SetPosition(rest + flyInOffset);
    ball->SetActive(true);
    ball->MoveTo(rest, flyInSeconds).OnComplete(ball, [ball] {
        const auto controller = ball->Get<GarbageController>();
        controller->originalPosition = ball->Position();
        // Until it arrives the ball takes no input, so a press cannot interfere with the flight
        // in.
        controller->isEnable = true;
    });
}

void ashbinPage2::OnExit()
{
    // Here rather than when the page is destroyed, which may come after the next page has begun.
    isLeaving = true;
    Physics3D::SetGravity(Physics3D::defaultGravity);
    Time::SetScale(1);
    GameLevel::OnExit();
}

void GarbageController::OnCreate()
{
    page = node->GetAbove<ashbinPage2>();
    rb = node->Get<Body3D>();
    // Weightless while it flies in, rests and follows the finger; a throw or a release turns
    // gravity on.
    rb->useGravity = false;
    Physics3D::SetGravity(ballGravity);
    originalGravity = Physics3D::Gravity();
}

void GarbageController::OnDestroy()
{
    // On leaving, OnExit has already restored the default gravity, and a ball destroyed after that
    // must not put its own back.
    if (isEnable && page && !page->isLeaving)
        Physics3D::SetGravity(originalGravity);
}

bool GarbageController::TakesInput() const
{
    return isEnable && !isFail && !IsGameLevelPaused();
}

void GarbageController::OnColliderPress(const PointerEvent& event)
{
    if (!TakesInput())
        return;
    isEmission = false;
    timerStart = true;
    t = 0;
    mousePosition = event.position;
    startPosition = node->LocalPosition();
    isDown = true;
}

void GarbageController::OnColliderDrag(const PointerEvent& event)
{
    if (!TakesInput() || isEmission)
        return;
    const Vec2 d = event.position - mousePosition;
    // At 350 pixels a unit, a drag of 35 pixels to the right moves the ball 0.1 units. Its height
    // is held at or above originalPosition.y.
    node->SetLocalPosition(Vec3(startPosition.x + d.x / pixelsPerUnit,
                                std::max(originalPosition.y, startPosition.y + d.y / pixelsPerUnit),
                                node->LocalPosition().z));
}

void GarbageController::OnColliderRelease(const PointerEvent&)
{
    // After Throw the ball is already on its way, so lifting the finger must not launch it a
    // second time.
    if (!isEnable || isFail || isEmission)
        return;
    isFail = true;
    timerStart = false;
    node->KillTweens();
    rb->useGravity = true;
    rb->velocity = {};
    isDown = false;
    isEnable = false;
    rb->AddImpulse(lob);
}

void GarbageController::OnPhysicsStep()
{
    if (!isEnable || IsGameLevelPaused())
        return;
    // Counts the time since the press in physics steps; Throw reads it to tell a flick from a slow
    // lift.
    t = timerStart ? t + Time::stepSeconds : 0;
    if (node->Position().y > originalPosition.y + throwLift && !isEmission && isDown)
        Throw();
}

void GarbageController::Throw()
{
    isEmission = true;
    isFail = true;
    node->KillTweens();
    if (t > flickSeconds) {
        rb->useGravity = true;
        rb->velocity = {};
        rb->AddImpulse(lob);
    } else {
        Audio().PlayEFF("so");
        // The quicker the lift, the stronger the throw: 0.1 seconds gives (0.6 - 0.2) * 65 = 26
        // both up and forward, 0.2 seconds gives 13. Being 0.1 units to the right of the rest adds
        // 1.2 sideways.
        t *= 2;
        rb->velocity = {};
        const float c = (flickReach - t) * flickStrength;
        rb->AddImpulse({(node->Position().x - originalPosition.x) * sideStrength, c, c});
        rb->useGravity = true;
    }
    t = 0;
}

void GarbageController::OnCollisionBegin(const Contact3D& contact)
{
    if (curOk || IsGameLevelPaused())
        return;
    if (contact.node->name == "ashcan") {
        Time::SetScale(1);
        Audio().PlayEFF("jintong");
        page->Win();
        rb->velocity = {};
        rb->useGravity = false;
    }
    if (contact.node->name == "Ground" && !curOk) {
        page->Failed();
        Start(SettleAndVanish());
        page->GenerateNewGarbage();
        // Ends the handling of this ball's contacts, so that its further bounces neither count
        // another failure nor bring another ball.
        curOk = true;
    }
    Audio().PlayRandomEFF(paperSounds);
    Vibrate(15, 0, 1, 1);
}

Routine GarbageController::SettleAndVanish()
{
    timer = 0;
    const float damping = Random::Float(leastDamping, mostDamping);
    co_await Seconds(settleWait);
    while (rb->angularVelocity != Vec3(0)) {
        timer += Time::Delta();
        // The share grows with time: with a damping of 1.2, it is a half after 0.6 seconds. At 1.2
        // it reaches 1 and the mix gives exactly zero, which the loop's exact comparison needs.
        rb->angularVelocity = glm::mix(rb->angularVelocity, Vec3(0), std::clamp(timer / damping, 0.f, 1.f));
        co_await NextFrame();
    }
    co_await node->ScaleTo(0, vanishSeconds);
    node->Destroy();
}

} // namespace game
