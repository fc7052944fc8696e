/*
 * Flies the rocket from two held buttons and ends the level once it lands. The button handlers
 * record whether they are held and run their own flames; the page reads both each frame and sets
 * the body's velocity, tilt and shaking. The rocket's contact handler calls CheckWin, which sets
 * willWin, and that flag shuts out further steering from the page and both buttons.
 */
#include "levels/physics/rocket_landing/UILandPage.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// Rising, in world units a second, while any thruster burns, and drifting with one alone.
constexpr float climb = 3;
constexpr float drift = 2;
/// How far a lone thruster tilts the rocket, in degrees.
constexpr float tilt = 15;
constexpr float tiltSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(UILandPage);
REGISTER_COMPONENT(LandInputHandler);
REGISTER_COMPONENT(Rocket_LandController);

void UILandPage::OnCreate()
{
    rocket = node->Get<Skeleton>("rocket");
    leftfire = rocket->node->Get<Skeleton>("left");
    rightfire = rocket->node->Get<Skeleton>("right");
    Rig2D = rocket->node->Get<Body2D>();
    rt = node;
}

void UILandPage::OnStart()
{
    leftHandle = node->Find("Left")->Add<LandInputHandler>();
    // The handler's callbacks use the page without a check, so it is set as soon as the handler is
    // added.
    leftHandle->page = this;
    rightHandle = node->Find("Right")->Add<LandInputHandler>();
    rightHandle->page = this;
}

void UILandPage::OnUpdate()
{
    if (willWin)
        return;
    const bool left = leftHandle->isDown;
    const bool right = rightHandle->isDown;
    if (left || right) {
        Vibrate(10, 0, Random::Float(0.5f, 1), Random::Float(0.5f, 1));
    } else {
        // Clearing the flag lets the next press start the shaking again.
        isShaking = false;
        Stop("shake");
        rt->KillTweens();
        Audio().StopEFF("penhuoxunhuan");
    }

    int stage = 0;
    float angle = 0;
    if (left && right) {
        // Velocity is written only while a button is held, so an idle rocket is left to the
        // physics. Left alone gives (2, 3) and a tilt of -15 degrees.
        Rig2D->velocity = {0, climb};
    } else if (right) {
        Rig2D->velocity = {-drift, climb};
        stage = 1;
        angle = tilt;
    } else if (left) {
        Rig2D->velocity = {drift, climb};
        stage = 2;
        angle = -tilt;
    }
    // With both free the turn back upright starts afresh every frame, once anything has been pressed.
    const bool turns = (left || right) ? stage != clickStage : clickStage != -1;
    if (turns) {
        clickStage = stage;
        // An unfinished turn is dropped first, or two would pull at the same rotation.
        rocket->node->KillTweens();
        rocket->node->RotateTo(angle, tiltSeconds, Space::Local);
    }
}

void UILandPage::ShakeScreen()
{
    Start("shake", Shaking());
}

Routine UILandPage::Shaking()
{
    isShaking = true;
    co_await NextFrame();
    // The rocket may have landed during the frame's wait, and a new shake would then outlive
    // CheckWin's cleanup.
    if (willWin)
        co_return;
    // The callback starts the routine over, so the shaking renews itself until it is stopped from
    // outside.
    Plugins().ShakeScreen(rt, 0.4f, Vec3(3, 7, 0), 30, Callback<>(this, [this] { ShakeScreen(); }));
}

void UILandPage::CheckWin()
{
    isShaking = false;
    // From here OnUpdate returns at once, so the shake, the flames and the burning sound have to
    // be ended here.
    willWin = true;
    Stop("shake");
    rt->KillTweens();
    rt->SetAnchoredPosition({0, 0});
    leftfire->node->SetActive(false);
    rightfire->node->SetActive(false);
    Audio().StopEFF("penhuoxunhuan");
    Vibrate(15, 0, 1, 0.5f);
    Start(Landing());
}

Routine UILandPage::Landing()
{
    co_await SpineHelper::PlayAnimation(rocket, 0, "landing", false);
    Win();
}

void UILandPage::OnDestroy()
{
    StopRoutines();
    Audio().StopEFF("penhuoxunhuan");
}

void LandInputHandler::OnPointerDown(const PointerEvent&)
{
    if (page->willWin)
        return;
    isDown = true;
    isAnim = false;
    node->SetScale(Vec3(0.94f));
    if (!page->isShaking)
        page->ShakeScreen();
}

void LandInputHandler::OnUpdate()
{
    if (!isDown || page->willWin)
        return;
    Audio().CheckEff("penhuoxunhuan");
    const Ref<Skeleton> flame = Flame();
    // Starts the looping flame once for each press; without the flag it would start over every
    // frame.
    if (flame && !isAnim) {
        isAnim = true;
        flame->ResetPose();
        flame->node->SetActive(true);
        SpineHelper::PlayAnimation(flame, 0, {"FireStar", "Fire_xunhuan"}, true);
    }
}

void LandInputHandler::OnPointerUp(const PointerEvent&)
{
    if (page->willWin)
        return;
    isDown = false;
    node->SetScale(Vec3(1));
    const Ref<Skeleton> flame = Flame();
    if (!flame)
        return;
    flame->ResetPose();
    SpineHelper::PlayAnimation(flame, 0, "FireEnd", false)->onComplete.Add(this, [this, flame] {
        // A press in the meantime has lit it again.
        if (isDown || !flame)
            return;
        flame->node->SetActive(false);
        Audio().CheckEff("RocketEnd");
    });
}

// Picks the flame by the button's node name; with another name the result is empty, which both
// callers check.
Ref<Skeleton> LandInputHandler::Flame() const
{
    if (node->name == "Left")
        return page->leftfire;
    if (node->name == "Right")
        return page->rightfire;
    return {};
}

void Rocket_LandController::OnCreate()
{
    page = node->GetAbove<UILandPage>();
}

void Rocket_LandController::OnTriggerStay(const Contact2D&)
{
    // Tested throughout the contact, so a rocket that touches down too far out can still slide
    // into reach. The distance is taken from world x = 0: at 0.3 it lands, at 0.5 it does not.
    if (std::abs(node->Position().x) < landingReach && !page->willWin) {
        Audio().CheckEff("RocketLanding");
        page->CheckWin();
    }
}

void Rocket_LandController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "land")
        Audio().PlayEFF("RocketFall");
}

void Rocket_LandController::OnDestroy()
{
    Audio().StopEFF("RocketLanding");
}

} // namespace game
