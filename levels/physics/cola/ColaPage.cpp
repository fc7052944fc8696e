/*
 * Runs a bottle that fizzes until five candies have fallen into it, then erupts and wins. A candy
 * tracks its own drag and the triggers it passes, and hands itself to the page's AddSugar once it
 * has dropped freely from the "enter" trigger into the bottle. AddSugar counts it and starts
 * routines that run side by side: a splash for each candy, and for the fifth the shaking, the
 * vibration and the fountain. The two vibration routines work together through interval and
 * vibrateStrength.
 */
#include "levels/physics/cola/ColaPage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr int eruptingCandy = 5;
constexpr float splashSeconds = 0.1f;
constexpr float eruptSeconds = 2.5f;
constexpr float vibrateSeconds = 3;
constexpr float winDelay = 0.2f;
/// Gravity on a candy let go.
constexpr float fallingGravity = 9.8f;

} // namespace

REGISTER_COMPONENT(UIColaPage);
REGISTER_COMPONENT(SugarController);

void UIColaPage::OnCreate()
{
    colaRt = node->Find("spine_cola/Cola");
    bubbleParPrefab = node->Find("spine_cola/BubblePar");
    particlesRt = node->Find("Particles");
    for (const char* name : {"Particles/Par01", "Particles/Par02", "Particles/Par03"})
        particles.push_back(node->Find(name));
}

void UIColaPage::OnStart()
{
    Start("Bubbles", Bubbles());
}

// Runs until AddSugar stops it by the name it was started under. Bubbles already rising are not
// part of the loop: each ends its own climb and destroys itself.
Routine UIColaPage::Bubbles()
{
    while (true) {
        const Ref<Node> bubble = bubbleParPrefab->Copy(colaRt);
        bubble->SetAnchoredPosition(
            {static_cast<float>(Random::Int(-200, 200)), static_cast<float>(Random::Int(-700, -600))});
        bubble->SetScale(Random::Float(0.3f, 0.5f));
        bubble->SetActive(true);
        const float seconds = Random::Float(2, 4);
        bubble->ScaleTo(Random::Float(0.7f, 0.9f), seconds);
        bubble->MoveTo(Vec2(bubble->AnchoredPosition().x, 450), seconds, Space::Anchored).OnComplete(bubble, [bubble] {
            bubble->Destroy();
        });
        co_await Seconds(Random::Float(0.2f, 0.9f));
    }
}

void UIColaPage::AddSugar(Ref<Node>)
{
    Audio().PlayEFF("shuidi");
    Start(Splash());
    // Index is compared before it goes up, so the fifth candy, at Index 4, is the one that passes.
    // A sixth would splash and return here, so the eruption starts only once.
    if (Index++ != eruptingCandy - 1)
        return;
    Stop("Bubbles");
    if (const Ref<Skeleton> face = colaRt->Get<Skeleton>("face"))
        face->Play("wow");
    Start(VibrateWhileShaking());
    Start(QuickenVibration());
    After(winDelay, [this] {
        Audio().PlayEFF("kelepeng");
        Start(Erupt());
        Win();
    });
    colaRt->ShakeRotation(2, {.strength = Vec3(10), .vibrato = 400, .randomness = 90, .fadeOut = true})
        .SetEase(Ease::Linear);
}

Ref<Node> UIColaPage::Spray(Vec2 at, float scale, float gravityScale, Vec2 impulse)
{
    const Ref<Node> drop = Random::Pick(particles)->Copy(particlesRt);
    drop->SetAnchoredPosition(at);
    drop->SetScale(scale);
    drop->SetActive(true);
    const Ref<Body2D> body = drop->Get<Body2D>();
    body->gravityScale = gravityScale;
    body->AddImpulse(impulse);
    return drop;
}

// Sends out one drop a frame, so the number follows the frame rate: about 6 at 60 frames a second.
// Each drop is gone after 0.6 seconds, 0.5 of waiting and 0.1 of fading.
Routine UIColaPage::Splash()
{
    for (float timer = 0; timer < splashSeconds; timer += Time::Delta()) {
        const Ref<Node> drop = Spray({static_cast<float>(Random::Int(-50, 50)), 0}, Random::Float(0.3f, 0.5f), 5,
                                     Vec2(Random::Int(-5, 5), Random::Int(15, 20)));
        drop->Get<Image>()->FadeTo(0, 0.1f).SetDelay(0.5f).OnComplete(drop, [drop] { drop->Destroy(); });
        co_await NextFrame();
    }
}

Routine UIColaPage::Erupt()
{
    for (float timer = 0; timer < eruptSeconds; timer += Time::Delta()) {
        // With no gravity the drops keep rising until they are removed a second later; the check
        // there covers a drop that has gone before its time.
        const Ref<Node> drop = Spray({static_cast<float>(Random::Int(-40, 80)), 10}, Random::Float(0.8f, 1), 0,
                                     Vec2(Random::Int(-10, 10), 30));
        After(1, [drop] {
            if (drop)
                drop->Destroy();
        });
        co_await NextFrame();
    }
}

Routine UIColaPage::VibrateWhileShaking()
{
    // Starting at the full interval makes the first pulse come at once instead of one interval
    // late. The interval is read again every frame, so a change by QuickenVibration takes effect
    // in the middle of a wait.
    float count = interval;
    for (float timer = 0; timer < vibrateSeconds; co_await NextFrame()) {
        timer += Time::Delta();
        count += Time::Delta();
        if (count > interval) {
            Vibrate(vibrateStrength, 0, 1, 1);
            Log("Vibrate: {}", vibrateStrength);
            count = 0;
        }
    }
}

// Started together with VibrateWhileShaking, it sets the pace at 0.6, 1.2 and 2.4 seconds: faster
// and stronger twice, then slower and weaker for the rest of the 3 seconds.
Routine UIColaPage::QuickenVibration()
{
    co_await Seconds(0.6f);
    interval = 0.1f;
    vibrateStrength = 20;
    co_await Seconds(0.6f);
    interval = 0.05f;
    vibrateStrength = 23;
    co_await Seconds(1.2f);
    interval = 0.15f;
    vibrateStrength = 15;
}

void SugarController::OnCreate()
{
    page = node->GetAbove<UIColaPage>();
    rig2D = node->Get<Body2D>();
    shadow = node->Find("shadow");
}

void SugarController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isDrag = true;
    Audio().PlayEFF("tangguoda");
    if (shadow)
        shadow->SetActive(false);
    rig2D->gravityScale = 0;
    // Taken out of a fall, it stays where the finger holds it.
    rig2D->Halt();
    DragComponent::OnBeginDrag(event);
    node->RotateTo(Vec3(0, 0, 90), 0.5f);
}

void SugarController::OnEndDrag(const PointerEvent& event)
{
    isDrag = false;
    DragComponent::OnEndDrag(event);
    rig2D->gravityScale = fallingGravity;
}

// Leaving the trigger counts only while the candy is loose, so carrying it through by finger does
// not arm it.
void SugarController::OnTriggerEnd(const Contact2D& contact)
{
    if (contact.node->name == "enter" && !isDrag)
        InEnter = true;
}

void SugarController::OnTriggerBegin(const Contact2D& contact)
{
    // The order matters: a candy that touches the bottle before it has fallen out of "enter", or
    // while it is dragged, is not taken.
    if (contact.node->name != "spine_cola" || !InEnter || isDrag)
        return;
    node->SetActive(false);
    page->AddSugar(node);
    Vibrate(18, 0, 1, 1);
}

} // namespace game
