/*
 * Lets a held mower cut a lawn of tufts. Drag events do not move the mower; they place a hidden
 * proxy and store its position as the target, and the mower's update steps towards it. While the
 * mower is held, that update also asks the page to shake or cut tufts around it. The page keeps
 * tufts and their shakes in two parallel lists and wins when the tufts run out.
 */
#include "levels/wipe/mowing_lawn/MowingLawnPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Time.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Tufts closer than this to the mower are cut; those up to `shakeDistance` tremble.
constexpr float cutDistance = 130, shakeDistance = 170;
constexpr float shakeSeconds = 0.1f;
const Shake tremble{.strength = {10, 10, 0}, .vibrato = 10, .randomness = 90, .fadeOut = true};
/// A cut tuft is tossed forward and falls hard.
constexpr float tossImpulse = 30, cutGravity = 6;
constexpr int leastSpin = -50, mostSpin = 50;
constexpr float cutLifeSeconds = 3;
constexpr int cutOrder = 3;
/// Canvas units a second.
constexpr float mowerSpeed = 500;
constexpr float turnRate = 10, fanRate = 3, fanSpeed = 10;
/// Closer than this the heading is kept, so that the mower does not swing round when the finger rests.
constexpr float leastHeading = 1;
constexpr const char* engineSound = "fadongjiloop";

} // namespace

REGISTER_COMPONENT(MowingLawnPage);
REGISTER_COMPONENT(MowingLawnMowerController);

// The page

void MowingLawnPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Grass"))
            grasses.push_back(child);
    // Entry i of `shakes` belongs to entry i of `grasses`, so the lists must keep the same length
    // and order.
    shakes.resize(grasses.size());
}

// Called each frame while the mower is held. A tuft at distance 150 trembles, one at 129 is cut
// and one at 170 is left alone.
void MowingLawnPage::CheckCutGrass(Ref<Node> rt)
{
    if (IsWin)
        return;
    const Vec2 mower = rt->AnchoredPosition();
    for (std::size_t i = 0; i < grasses.size(); ++i) {
        const float distance = Distance(mower, grasses[i]->AnchoredPosition());
        // Without the running check, each frame would start another shake on top of the unfinished
        // one.
        if (distance >= cutDistance && distance < shakeDistance && !shakes[i].IsRunning())
            shakes[i] = grasses[i]->ShakePosition(shakeSeconds, tremble);
    }
    for (std::size_t i = 0; i < grasses.size(); ++i) {
        if (Distance(mower, grasses[i]->AnchoredPosition()) >= cutDistance)
            continue;
        const Ref<Node> grass = grasses[i];
        // The shake moves the tuft's position and would work against the physics body added next.
        shakes[i].Kill();
        const Ref<Body2D> body = grass->Add<Body2D>();
        body->gravityScale = cutGravity;
        body->angularVelocity = static_cast<float>(Random::Int(leastSpin, mostSpin));
        body->AddImpulse(Vec2(rt->Up()) * tossImpulse);
        UIDepth::Of(grass)->SetOrder(SortingLayer::GameUI, cutOrder);
        grass->Destroy(cutLifeSeconds);
        // The tuft leaves both lists now although its node falls for 3 more seconds, so it cannot
        // be cut twice and the win does not wait for it.
        grasses.erase(grasses.begin() + static_cast<std::ptrdiff_t>(i));
        shakes.erase(shakes.begin() + static_cast<std::ptrdiff_t>(i));
        Audio().PlayEFF("gecao" + std::to_string(Random::Int(1, 3)));
        Vibrate(10, 0, 0.7f, 1);
        // Erasing shifts the later indices, so the loop ends here. Further tufts in reach are cut
        // one a frame on the following calls.
        break;
    }
    if (grasses.empty())
        Win();
}

// The mower

void MowingLawnMowerController::OnCreate()
{
    page = node->GetAbove<MowingLawnPage>();
    rt = node;
    fanRt = node->Find("Fan");
    posTempRt = page->node->Find("PositionTemp");
    // Until the first drag the target is the mower's own place, so a mere press does not send it
    // off.
    targetAnchorPos = rt->AnchoredPosition();
}

void MowingLawnMowerController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    posTempRt->SetAnchoredPosition(rt->AnchoredPosition());
    posDelta = posTempRt->AnchoredPosition() - event.position;
    isDown = true;
}

void MowingLawnMowerController::OnDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    posTempRt->SetAnchoredPosition(Reach::Nearest(posTempRt, event.position + posDelta, Space::Anchored));
    const Vec2 heading = targetAnchorPos - rt->AnchoredPosition();
    // Zero degrees points up: a heading to the right gives -90 and one to the left 90.
    if (Length(heading) >= leastHeading)
        targetAngle = Degrees(std::atan2(-heading.x, heading.y));
    targetAnchorPos = posTempRt->AnchoredPosition();
}

void MowingLawnMowerController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    isDown = false;
}

void MowingLawnMowerController::OnUpdate()
{
    const float dt = Time::Delta();
    const float angle = rt->Angle(Space::Local);
    // Closes a share of the remaining angle, a sixth at 60 frames a second. The cap at 1 keeps a
    // long frame from overshooting. This runs even when the mower is not held, so a turn finishes
    // after release.
    rt->SetAngle(angle + DeltaAngle(angle, targetAngle) * std::min(1.f, turnRate * dt), Space::Local);
    speed += (targetSpeed - speed) * std::min(1.f, fanRate * dt);
    if (isDown && !page->IsWin) {
        page->CheckCutGrass(rt);
        targetSpeed = fanSpeed;
        Audio().CheckEff(engineSound, 1, 0.5f);
        const Vec2 at = rt->AnchoredPosition();
        const Vec2 way = targetAnchorPos - at;
        const float step = mowerSpeed * dt;
        // At 60 frames a second a step is about 8.3 units. A target within one step is taken
        // exactly, which avoids jitter around it and also a division by zero once the mower has
        // arrived.
        rt->SetAnchoredPosition(Length(way) <= step ? targetAnchorPos : at + way / Length(way) * step);
    } else {
        // Also reached after a win with the finger still down; the fan then slows gradually as its
        // target speed is 0.
        Audio().StopEFF(engineSound);
        targetSpeed = 0;
    }
    fanRt->SetAngle(fanRt->Angle(Space::Local) + speed, Space::Local);
}

} // namespace game
