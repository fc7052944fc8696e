/*
 * Lets cars be dragged along their open axes and wins when the main car meets the exit trigger. A
 * car's body is static at rest and dynamic while held, so a press, its drags and its release form
 * one cycle around `isDown`. Collisions during a drag jolt pictures and play a sound, and `IsWin`
 * on the page shuts out further input.
 */
#include "levels/arcade/parking_lot/ParkingLotPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float shakeSeconds = 0.15f;
constexpr Shake imageShake{.strength = Vec3(15), .vibrato = 25, .randomness = 90, .fadeOut = true};
constexpr float driveAway = 800;
constexpr float driveSeconds = 0.7f;

} // namespace

REGISTER_COMPONENT(ParkingCarController);
REGISTER_COMPONENT(ParkingLotPage);

void ParkingCarController::Describe(Fields& fields)
{
    fields("isMainCar", isMainCar);
    fields("openX", openX);
    fields("openY", openY);
}

void ParkingCarController::OnCreate()
{
    page = node->GetAbove<ParkingLotPage>();
    body = node->Get<Body2D>();
    body->gravityScale = 0;
    // An axis that is not open is frozen, so a car with just `openX` slides sideways. Rotation is
    // freed only when both axes are open.
    body->freezeX = !openX;
    body->freezeY = !openY;
    body->freezeRotation = !(openX && openY);
    // At rest a car is an obstacle that the dragged one can't push away.
    body->type = BodyType::Static;
}

void ParkingCarController::OnStart()
{
    if (isMainCar)
        Start(Honk());
}

void ParkingCarController::ShowLights(bool shown)
{
    node->Find("left")->SetActive(shown);
    node->Find("right")->SetActive(shown);
}

Routine ParkingCarController::Honk()
{
    while (true) {
        co_await Seconds(Random::Float(3, 5));
        // The lights are already on while the car is held, so this round is dropped and a new wait
        // is drawn.
        if (isDown)
            continue;
        Audio().PlayEFF("qichedidi");
        ShowLights(true);
        co_await Seconds(0.15f);
        ShowLights(false);
        co_await Seconds(0.1f);
        ShowLights(true);
        co_await Seconds(0.15f);
        ShowLights(false);
    }
}

void ParkingCarController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    isDown = true;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    if (isMainCar) {
        ShowLights(true);
        Audio().CheckEff("qichedidi");
    }
    body->type = BodyType::Dynamic;
    // A car that hit something since its last press may still be resting against it. The first
    // contact of this drag is then passed over, so that pulling away doesn't count as a new crash.
    if (isCollOther)
        skipColl = true;
    isCollOther = false;
}

void ParkingCarController::OnColliderDrag(const PointerEvent& event)
{
    if (page->IsWin || !isDown)
        return;
    body->MovePosition(event.WorldPosition() + posDelta);
}

void ParkingCarController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin || !isDown)
        return;
    isDown = false;
    if (isMainCar) {
        ShowLights(false);
        Audio().StopEFF("qichedidi");
    }
    // Drops the remaining speed before the body turns back into an obstacle.
    body->Halt();
    body->type = BodyType::Static;
}

void ParkingCarController::ShakeImage()
{
    const Ref<Node> image = node->Find("Image");
    image->KillTweens();
    // A shake cut short leaves the picture off centre; without this reset, repeated hits would let
    // it drift from its body.
    image->SetPosition(Vec3(0), Space::Anchored);
    image->ShakePosition(shakeSeconds, imageShake);
}

void ParkingCarController::OnCollisionBegin(const Contact2D& contact)
{
    if (page->IsWin)
        return;
    if (skipColl) {
        skipColl = false;
        return;
    }
    if (isDown) {
        // A car that is run into shakes; anything else that stops the car, a wall or a kerb, shakes the car itself.
        const Ref<ParkingCarController> other = contact.node->Get<ParkingCarController>();
        if (other)
            other->ShakeImage();
        else
            ShakeImage();
        Audio().PlayEFF("qichezhuang");
    }
    // Reached for a car that isn't held as well: it gets no jolt or sound from here, but is
    // marked, so its own next drag skips one contact.
    Vibrate(18, 0, 0.8f, 0.3f);
    isCollOther = true;
}

void ParkingCarController::OnTriggerBegin(const Contact2D& contact)
{
    if (!isMainCar || page->IsWin || contact.node->name != "WinTrigger")
        return;
    Audio().PlayEFF("qichekaizou");
    Audio().StopEFF("qichezhuang");
    page->Win();
    // Ends the drag here, because the release handler returns early once the level is won.
    isDown = false;
    body->Halt();
    // The body must stop answering to physics before the tween takes the car 800 units up and out.
    body->type = BodyType::Static;
    node->MoveTo(Vec2(node->AnchoredPosition()) + Vec2(0, driveAway), driveSeconds, Space::Anchored)
        .SetEase(Ease::InSine);
}

} // namespace game
