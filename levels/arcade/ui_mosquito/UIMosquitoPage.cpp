/*
 * Lets a drag carry a spray can with its emitter running, and ends the level once enough particles
 * have struck the mosquito. Each particle hit goes from the emitter's onHit to the mosquito's
 * component, which counts it and at the limit calls the page's CheckWin. That sets willWin, the
 * flag both components heed: flight, counting and new drags stop there, while Win() itself waits
 * for the hit_over animation to finish.
 */
#include "levels/arcade/ui_mosquito/UIMosquitoPage.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// Puffs that must strike the mosquito: one more than this.
constexpr int enoughPuffs = 100;
constexpr float flightSeconds = 0.7f;
constexpr float fallingGravity = 9.8f;

Vec2 VisibleSize()
{
    const Ref<Node> canvas = IController::UI().MainCanvas();
    return canvas->Size() / canvas->Get<Canvas>()->ScaleFactor();
}

} // namespace

REGISTER_COMPONENT(UIMosquitoPage);
REGISTER_COMPONENT(MosquitoController);

// The page

void UIMosquitoPage::OnCreate()
{
    mosquitoRect = node->Find("spine_mosquito");
    spine_mosquito = mosquitoRect->Get<Skeleton>();
    mosquitoRig2D = mosquitoRect->Get<Body2D>();
    target = node->Find("sprayer");
    sprayerRig2D = target->Get<Body2D>();
    particleSys = target->Get<ParticleEmitter>("head/Particle System");
    spine_mosquito->Play("Fly", true);
}

void UIMosquitoPage::OnStart()
{
    DragCheckComponent::OnStart();
    particleSys->node->SetActive(false);
    Audio().PlayAMB("wenzi");
}

void UIMosquitoPage::OnBeginDrag(const PointerEvent& event)
{
    if (!TakesDrag())
        return;
    DragCheckComponent::OnBeginDrag(event);
    particleSys->node->SetActive(true);
    // A can caught as it falls hangs where it is taken.
    sprayerRig2D->Halt();
    sprayerRig2D->gravityScale = 0;
    Audio().PlayAMB("penqi");
}

void UIMosquitoPage::OnDrag(const PointerEvent& event)
{
    if (!TakesDrag())
        return;
    DragCheckComponent::OnDrag(event);
    sprayerRig2D->Halt();
}

// Unlike the other two drag handlers this has no TakesDrag check: a drag still under way when the
// mosquito reels or the level pauses must also end, or the can would hang without gravity.
void UIMosquitoPage::OnEndDrag(const PointerEvent& event)
{
    DragCheckComponent::OnEndDrag(event);
    particleSys->node->SetActive(false);
    sprayerRig2D->gravityScale = fallingGravity;
    Audio().StopAMB("penqi");
}

void UIMosquitoPage::CheckWin()
{
    // Set before anything else, so that no callback from here on starts a new flight or puts the
    // Fly animation back.
    willWin = true;
    Audio().StopAMB("penqi");
    mosquitoRect->KillTweens();
    particleSys->node->SetActive(false);
    SpineHelper::PlayAnimation(spine_mosquito, 0, "hit_over", false)->onComplete.Add(this, [this] {
        Audio().StopAMB("wenzi");
        mosquitoRig2D->gravityScale = fallingGravity;
        mosquitoRect->SetAngle(0);
        mosquitoRig2D->freezeRotation = true;
        // It lands on the bed.
        mosquitoRect->Get<Collider2D>()->isTrigger = false;
        Win();
    });
}

// The mosquito

void MosquitoController::OnCreate()
{
    page = node->GetAbove<UIMosquitoPage>();
    mosquitoRect = node;
    spine_mosquito = node->Get<Skeleton>();
}

void MosquitoController::OnStart()
{
    // The page fills particleSys in its OnCreate, which must have run before this.
    page->particleSys->onHit.Add(this, [this](Ref<Node> hit) { OnSprayed(hit); });
    MosquitoMove();
}

void MosquitoController::MosquitoMove()
{
    if (page->IsWin || page->willWin)
        return;
    const Vec2 half = VisibleSize() / 2.f;
    const Vec2 size = mosquitoRect->Size();
    // The target keeps to the upper left quarter around the anchor. With half at 500 by 900 and a
    // body of 200 by 200, x runs from -400 to 0 and y from 0 to 700.
    const Vec2 to{Random::Float(-(half.x - size.x / 2), 0), Random::Float(0, half.y - size.y)};
    // The pause is a tween of its own, so that stopping the mosquito's tweens ends it too.
    Tween::Timer(mosquitoRect, Random::Float(0.1f, 0.3f)).OnComplete(this, [this, to] {
        mosquitoRect->MoveTo(to, flightSeconds, Space::Anchored).OnComplete(this, [this] { MosquitoMove(); });
    });
}

void MosquitoController::OnSprayed(Ref<Node> hit)
{
    if (hit != node || page->willWin)
        return;
    Vibrate(Random::Int(5, 10), 0, Random::Float(0.2f, 0.6f), Random::Float(0.2f, 0.6f));
    PlayAnimation();
    Count += 1;
    // The count passes 100 at the 101st puff; willWin then turns later puffs away, so CheckWin
    // runs once.
    if (Count > enoughPuffs)
        page->CheckWin();
}

void MosquitoController::PlayAnimation()
{
    // Puffs that land during a flinch still count but do not restart it.
    if (IsPlayAnim)
        return;
    IsPlayAnim = true;
    SpineHelper::PlayAnimation(spine_mosquito, 0, "hit", false)->onComplete.Add(this, [this] {
        // A flinch that completes after the end has begun must not play Fly over hit_over.
        if (page->willWin)
            return;
        spine_mosquito->Play("Fly", true);
        IsPlayAnim = false;
    });
}

} // namespace game
