/*
 * A sponge wipes stains that sit on two scrolling panels, which together pass for the round side
 * of a pail. Dragging the pail shifts both panels, and OnUpdate moves one that has run too far
 * round to the other end. Dragging the sponge sends its middle as a screen point through the page
 * to each stain. A stain that is completed calls back to the page, which wins once all of them are
 * complete. The page gathers the stains in OnStart, so that must run before any wiping.
 */
#include "levels/wipe/wiping_bucket/WipingBucketPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The width of each panel of the pail's side.
constexpr float panelWidth = 1155;
/// Pointer travel, in pixels per event, below which the pail counts as held still.
constexpr float stillPixels = 10;
constexpr float stillSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(WipingBucketPage);
REGISTER_COMPONENT(WipingBuckeStainController);
REGISTER_COMPONENT(WipingBucketController);
REGISTER_COMPONENT(WipingBucketWashController);

void WipingBucketPage::OnCreate()
{
    bucketController = node->Get<WipingBucketController>("Bucket");
    bubblePrefab = node->Find("Bubble");
}

void WipingBucketPage::OnStart()
{
    // Only direct children of the two panels are looked at, and those without the stain component
    // are skipped.
    for (const char* area : {"Bucket/Area01", "Bucket/Area02"})
        for (const Ref<Node>& child : node->Find(area)->Children())
            if (const Ref<WipingBuckeStainController> stain = child->Get<WipingBuckeStainController>())
                stains.push_back(stain);
}

void WipingBucketPage::EraseStain(Vec2 screenPoint)
{
    for (const Ref<WipingBuckeStainController>& stain : stains)
        stain->CheckPoint(screenPoint);
}

void WipingBucketPage::CheckWin()
{
    if (IsWin)
        return;
    // Counts on the stain that calls from OnComplete having its flag set already. The list must be
    // filled by then, since all_of also holds for an empty one.
    if (std::ranges::all_of(stains, [](const Ref<WipingBuckeStainController>& stain) { return stain->isComplate; }))
        Win();
}

void WipingBuckeStainController::OnStart()
{
    StainEraser::OnStart();
    page = node->GetAbove<WipingBucketPage>();
}

void WipingBuckeStainController::OnStampErased()
{
    VibrateStamp();
}

void WipingBucketController::OnCreate()
{
    area01Rt = node->Find("Area01");
    area02Rt = node->Find("Area02");
}

void WipingBucketController::OnPointerDown(const PointerEvent& event)
{
    // Set by a press alone, so the turning sound starts at most once in each press, at the first
    // drag event.
    canPlaySFX = true;
    timer = 0;
    lastPos = event.position;
}

void WipingBucketController::OnDrag(const PointerEvent& event)
{
    Vibrate(Random::Int(8, 15), 0, Random::Float(0.4f, 0.8f), Random::Float(0.2f, 0.8f));
    if (canPlaySFX) {
        canPlaySFX = false;
        Audio().CheckEff("shuitongyidong");
    }
    if (Distance(event.position, lastPos) < stillPixels) {
        // Time is added per drag event, not per frame. With 0.03 seconds a time, the fourth slow
        // event in a row reaches 0.12 and stops the sound; one event of 10 pixels or more sets the
        // sum back to 0.
        timer += Time::Delta();
        if (timer > stillSeconds)
            Audio().StopEFF("shuitongyidong");
    } else {
        timer = 0;
    }
    lastPos = event.position;
    // Both panels take the same step, which keeps them a panel's width apart; the vertical part of
    // the drag is dropped.
    for (const Ref<Node>& area : {area01Rt, area02Rt})
        area->SetAnchoredPosition(area->AnchoredPosition() + Vec2(event.delta.x, 0));
}

void WipingBucketController::OnPointerUp(const PointerEvent&)
{
    Audio().StopEFF("shuitongyidong");
}

void WipingBucketController::OnUpdate()
{
    // The panel that ran off one end goes on at the other, beside its neighbour.
    const auto wrap = [](const Ref<Node>& area, const Ref<Node>& other) {
        // The new place is reckoned from the neighbour, so the overshoot is kept and no gap opens.
        // With the panels at 1160 and 5, the first goes to 5 − 1155 = −1150.
        const Vec2 at = area->AnchoredPosition();
        if (at.x > panelWidth)
            area->SetAnchoredPosition({other->AnchoredPosition().x - panelWidth, at.y});
        else if (at.x < -panelWidth)
            area->SetAnchoredPosition({other->AnchoredPosition().x + panelWidth, at.y});
    };
    wrap(area01Rt, area02Rt);
    wrap(area02Rt, area01Rt);
}

void WipingBucketWashController::OnCreate()
{
    page = node->GetAbove<WipingBucketPage>();
}

void WipingBucketWashController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // Ends the tweens of the last release, which would otherwise go on pulling scale and tilt
    // against the new ones.
    node->KillTweens();
    node->ScaleTo(1.1f, 0.1f);
    node->RotateTo(Vec3(0), 0.1f);
    // Keeps the gripped point under the finger: a sponge at (5, 3) pressed at (4, 1) stores (1, 2)
    // and does not jump when the drag begins.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void WipingBucketWashController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
    // After the win the sponge can still be moved about, but it no longer wipes, sounds or
    // bubbles.
    if (page->IsWin)
        return;
    // The sponge's middle does the wiping, while the bubbles below go by the graphics under the
    // finger, one bubble for each that is named as a stain.
    page->EraseStain(Camera::Main()->WorldToScreen(node->Position()));
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name.starts_with("Stain")) {
            Audio().CheckEff("bo0" + std::to_string(Random::Int(1, 4)), 1, 0.2f);
            GenerateBubble();
        }
    Audio().CheckEff("ca" + std::to_string(Random::Int(1, 4)));
}

void WipingBucketWashController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    node->KillTweens();
    node->ScaleTo(1, 0.2f);
    node->RotateTo(Vec3(0, 0, static_cast<float>(Random::Int(-15, 15))), 0.2f);
}

void WipingBucketWashController::GenerateBubble()
{
    Ref<Node> bubble;
    // Looks for a bubble that has been switched off, the newest first. A copy is made only if all
    // are in use, so the pool grows no larger than the most bubbles shown at once.
    for (auto it = particles.rbegin(); it != particles.rend() && !bubble; ++it)
        if (!(*it)->IsActive())
            bubble = *it;
    if (!bubble) {
        bubble = page->bubblePrefab->Copy(page->node);
        particles.push_back(bubble);
    }
    bubble->SetActive(true);
    bubble->SetScale(0.5f);
    bubble->SetAnchoredPosition(node->AnchoredPosition() + Vec2(Random::Int(-200, 200), Random::Int(-80, 80)));
    bubble->ScaleTo(Random::Float(0.8f, 1.3f), 0.2f);
    // Switching the bubble off frees it for reuse, 0.6 to 1.1 seconds after it appears: a delay of
    // 0.3 to 0.8 and a fade of 0.3.
    bubble->Get<Graphic>()->FadeTo(1, 0.3f).SetDelay(Random::Float(0.3f, 0.8f)).OnComplete(bubble, [bubble] {
        bubble->SetActive(false);
    });
    bubble->Get<Body2D>()->AddImpulse({static_cast<float>(Random::Int(-10, 10)), 0});
}

} // namespace game
