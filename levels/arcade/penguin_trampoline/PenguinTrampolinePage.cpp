/*
 * Runs a bouncing game in which the trampoline follows the finger sideways and throws up a penguin
 * that catches fish while rising. The page keeps sending in fish, and each one leaves the swimming
 * count either by crossing the screen or by being eaten. Only eating lowers the number still
 * needed, which sets the penguin's size and, at zero, wins. The sign of the penguin's vertical
 * velocity links the parts: the bounce makes it positive, and it decides both the picture shown
 * and whether a fish can be caught.
 */
#include "levels/arcade/penguin_trampoline/PenguinTrampolinePage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float bounceUp = 43;
constexpr float bounceSide = 10;
/// A landing this far from the middle, or farther, throws the penguin fully sideways.
constexpr float sideReach = 150;
// Outlasts the 0.15 second pull and 0.1 second shrink of a caught fish, so the eating picture
// stays until the fish is gone.
constexpr float eatSeconds = 0.35f;
constexpr float turnRate = 8;
// Keep this at 15 or less: each drop flies 0.02 seconds shorter than the one before, and the
// sixteenth would have no time left.
constexpr int splashCount = 8;
/// The fish that the penguin must eat, which also set how much it grows with each.
constexpr float allFish = 30;

} // namespace

REGISTER_COMPONENT(PenguinTrampolineController);
REGISTER_COMPONENT(PenguinTrampolineFishController);
REGISTER_COMPONENT(PenguinTrampolinePenguinController);
REGISTER_COMPONENT(PenguinTrampolinePage);

// The trampoline

void PenguinTrampolineController::OnCreate()
{
    page = node->GetAbove<PenguinTrampolinePage>();
    rt = node;
    rb = node->Get<Body2D>();
    touchRt = page->node->Find("Touch");
    shadowRt = node->Find("Shadow");
}

bool PenguinTrampolineController::IsIgnored() const
{
    return IsGameLevelPaused() || page->IsWin;
}

void PenguinTrampolineController::OnPointerDown(const PointerEvent& event)
{
    if (IsIgnored())
        return;
    // Keeps the gap between finger and trampoline, so that grabbing it off its middle does not
    // make it jump.
    posDelta = rt->Position() - Vec3(event.WorldPosition(), 0);
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PenguinTrampolineController::OnDrag(const PointerEvent& event)
{
    if (IsIgnored())
        return;
    // The touch node serves as a converter: it takes the finger's world position, is clamped in
    // anchored units, and gives back a world position for the body.
    touchRt->SetPosition(Vec3(event.WorldPosition().x + posDelta.x, rt->Position().y, 0));
    // The travel to either side that keeps the whole trampoline in view: 1440 visible and 240 wide
    // give 600.
    const float half = (page->VisibleSize().x - rt->Size().x) / 2;
    Vec2 at = touchRt->AnchoredPosition();
    at.x = std::clamp(at.x, -half, half);
    touchRt->SetAnchoredPosition(at);
    rb->MovePosition(Vec2(touchRt->Position()));
}

void PenguinTrampolineController::OnPointerUp(const PointerEvent&)
{
    Vibrate(15, 0, 0.8f, 0.4f);
}

void PenguinTrampolineController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "Penguin")
        return;
    const Ref<Body2D> penguin = contact.body;
    // Clearing the fall first makes the bounce equally strong from any height.
    penguin->velocity = Vec2();
    const float dx = contact.node->AnchoredPosition().x - rt->AnchoredPosition().x;
    // Runs from -1 to 1. A landing 75 left of the middle gives -0.5, so an impulse of 5 to the
    // left along with the full 43 upwards.
    const float side = dx == 0 ? 0 : std::copysign(std::min(std::abs(dx) / sideReach, 1.f), dx);
    penguin->AddImpulse({bounceSide * side, bounceUp});
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().CheckEff("tanhuang");
    page->JumpParticle(contact.node->Position());
    shadowRt->KillTweens();
    shadowRt->ScaleTo(Vec3(1.15f, 0.85f, 0), 0.07f).OnComplete(this, [this] {
        shadowRt->ScaleTo(Vec3(0.9f, 1.1f, 0), 0.05f).OnComplete(this, [this] { shadowRt->ScaleTo(1, 0.05f); });
    });
}

// A fish

void PenguinTrampolineFishController::OnCreate()
{
    page = node->GetAbove<PenguinTrampolinePage>();
    rt = node;
}

void PenguinTrampolineFishController::Move()
{
    const Vec2 half = page->VisibleSize() / 2.f;
    minX = -half.x + 50;
    maxX = half.x - 50;
    minY = 0;
    maxY = 1100;
    // About half the fish cross in one go; the others stop at a random point, rest, then swim out.
    if (Random::Float() > 0.5f) {
        SwimOut(Random::Float(1, 2));
        return;
    }
    const Vec2 stop{Random::Float(minX, maxX), Random::Float(minY, maxY)};
    rt->MoveTo(stop, Random::Float(0.7f, 2), Space::Anchored).SetEase(Ease::InOutQuart).OnComplete(this, [this] {
        Tween::Timer(rt, Random::Float(0.5f, 1)).OnComplete(this, [this] { SwimOut(Random::Float(0.7f, 2)); });
    });
}

void PenguinTrampolineFishController::SwimOut(float seconds)
{
    const Vec2 exit{page->VisibleSize().x / 2 + rt->Size().x, static_cast<float>(Random::Int(0, 1100))};
    // Reached only by a fish that was not caught, since a catch kills its tweens. Otherwise the
    // fish would be taken off the count twice.
    rt->MoveTo(exit, seconds, Space::Anchored).OnComplete(this, [this] {
        page->FishDestory();
        node->Destroy();
    });
}

// The penguin

void PenguinTrampolinePenguinController::OnCreate()
{
    page = node->GetAbove<PenguinTrampolinePage>();
    rt = node;
    rb = node->Get<Body2D>();
    state = node->Find("State");
    upObj = node->Find("State/StateUp");
    downObj = node->Find("State/StateDown");
    eatObj = node->Find("State/StateEat");
}

void PenguinTrampolinePenguinController::OnStart()
{
    Start(Turn());
}

void PenguinTrampolinePenguinController::Show(const Ref<Node>& picture)
{
    for (const Ref<Node>& each : {upObj, downObj, eatObj})
        each->SetActive(each == picture);
}

void PenguinTrampolinePenguinController::OnUpdate()
{
    const Vec2 velocity = rb->velocity;
    if (!isEating) {
        // At zero velocity there is no direction to normalize, so the last angle stays.
        if (velocity != Vec2())
            targetAngle = SignedAngle(Vec2(0, 1), glm::normalize(velocity));
        if (velocity.y < 0)
            Show(downObj);
        else if (velocity.y > 0)
            Show(upObj);
    }
    if (page->IsWin)
        return;
    const Vec2 half = page->VisibleSize() / 2.f;
    const float height = rt->Size().y;
    // Once wholly below the view, the penguin goes back to the middle above the top edge and falls
    // from rest.
    if (rt->AnchoredPosition().y < -half.y - height) {
        rb->velocity = Vec2();
        rt->SetAnchoredPosition({0, half.y + height});
    }
}

Routine PenguinTrampolinePenguinController::Turn()
{
    while (true) {
        const float angle = state->Angle(Space::Local);
        // Closes a share of the remaining angle each frame, about 0.13 at 60 frames a second. The
        // cap at 1 keeps a frame longer than 0.125 seconds from overshooting.
        state->SetAngle(angle + DeltaAngle(angle, targetAngle) * std::min(turnRate * Time::Delta(), 1.f), Space::Local);
        co_await NextFrame();
    }
}

void PenguinTrampolinePenguinController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "Fish" || rb->velocity.y <= 0)
        return;
    const Ref<Node> fish = contact.node;
    Vibrate(15, 0, 1, 0.5f);
    Audio().PlayEFF("chi2");
    // Caught: it swims no more, nor can it be caught again.
    contact.collider->SetEnabled(false);
    // Under the state node the fish travels and leans with the penguin while it is pulled to the
    // local point (0, 100).
    fish->SetParent(state);
    fish->KillTweens();
    fish->MoveTo(Vec2(0, 100), 0.15f, Space::Local).OnComplete(this, [this, fish] {
        fish->ScaleTo(0, 0.1f).OnComplete(this, [this, fish] {
            fish->Destroy();
            page->EatFish();
        });
    });
    isEating = true;
    rt->KillTweens();
    Show(eatObj);
    After(eatSeconds, [this] { isEating = false; });
}

void PenguinTrampolinePenguinController::GrowUp(float ratio)
{
    state->KillTweens();
    // Grows from 0.45 to full size: with 15 of 30 fish left the ratio is 0.5 and the scale 0.725.
    state->ScaleTo(0.45f + 0.55f * ratio, 0.1f);
}

// The page

void PenguinTrampolinePage::Describe(Fields& fields)
{
    fields("fishCount", fishCount);
    fields("currentFishCount", currentFishCount);
}

void PenguinTrampolinePage::OnCreate()
{
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    penguinController = node->Get<PenguinTrampolinePenguinController>("Penguin");
    fishObj = node->Find("FishObj");
    par = node->Find("Par");
}

Vec2 PenguinTrampolinePage::VisibleSize() const
{
    // Turns canvas size into the units of anchored positions: 1080 at a scale factor of 0.75 gives
    // 1440.
    return UI().MainCanvas()->Size() / scaleFactor;
}

void PenguinTrampolinePage::OnStart()
{
    Start(Shoal());
}

Routine PenguinTrampolinePage::Shoal()
{
    while (true) {
        co_await Seconds(Random::Float(0.1f, 0.3f));
        // No more fish swim than are still needed, so the shoal thins out towards the end.
        // Skipping goes back to the wait above, so the loop still yields.
        if (currentFishCount >= fishCount)
            continue;
        ++currentFishCount;
        const Ref<Node> fish = fishObj->Copy(node);
        // The penguin's trigger knows a fish by this exact name.
        fish->name = "Fish";
        fish->SetAnchoredPosition({-VisibleSize().x / 2 - fish->Size().x, static_cast<float>(Random::Int(0, 1100))});
        fish->SetActive(true);
        fish->Get<PenguinTrampolineFishController>()->Move();
    }
}

void PenguinTrampolinePage::FishDestory()
{
    // The number still needed stays as it is, so the shoal sends a replacement.
    --currentFishCount;
}

void PenguinTrampolinePage::EatFish()
{
    if (fishCount <= 0)
        return;
    --fishCount;
    --currentFishCount;
    // The cap holds the ratio at 0 while more than 30 fish are still needed.
    penguinController->GrowUp(1 - std::min(fishCount / allFish, 1.f));
    if (fishCount == 0)
        Win();
}

void PenguinTrampolinePage::JumpParticle(Vec3 at)
{
    Start(Splash(at));
}

Routine PenguinTrampolinePage::Splash(Vec3 at)
{
    for (int i = 0; i < splashCount; ++i) {
        const Ref<Node> drop = par->Copy(node);
        drop->SetPosition(at - Vec3(0, 0.3f, 0));
        drop->SetActive(true);
        drop->SetScale(Random::Float(0.5f, 1));
        const float turn = Random::Float(0, 360);
        const Vec2 way = Vec2(std::cos(glm::radians(turn)), std::sin(glm::radians(turn))) *
                         static_cast<float>(Random::Int(100, 140));
        // Drops start a frame apart, and the shorter flights of later ones let them all end at
        // nearly the same time.
        drop->MoveTo(drop->AnchoredPosition() + way, 0.3f - 0.02f * i, Space::Anchored)
            .SetEase(Ease::Linear)
            .OnComplete(drop, [drop] { drop->Destroy(); });
        co_await NextFrame();
    }
}

} // namespace game
