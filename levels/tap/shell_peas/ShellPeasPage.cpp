/*
 * Turns a held press on a pea into a shot and counts the shots. A press pops the pea out; when
 * that move ends, OnUpdate starts to time the hold, then calls Tremble, and the end of the shake
 * calls Shoot, which adds to the page's shootCount. A release before the shot cancels the chain
 * and sends the pea back to originPos. The page compares its count with the goal each frame.
 */
#include "levels/tap/shell_peas/ShellPeasPage.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr int shotsToWin = 12;
/// How far a pea comes out of its pod when pressed, and when it trembles, in world units along its up axis.
constexpr float popOut = 1;
constexpr float trembleOut = 1.5f;
constexpr float popSeconds = 0.1f;
/// How long a pea is held out of its pod before it begins to tremble.
constexpr float holdSeconds = 0.2f;
const Vec2 shadowOffset{-7, -11};
/// A shot pea is gone from the screen well before this.
constexpr float flightSeconds = 3;

std::string OneOfTwo(const char* name)
{
    return name + std::to_string(Random::Int(1, 3));
}

} // namespace

REGISTER_COMPONENT(ShellPeasPage);
REGISTER_COMPONENT(ShellPeasPeaController);

void ShellPeasPage::OnUpdate()
{
    if (!IsWin && shootCount >= shotsToWin)
        Win();
}

void ShellPeasPeaController::Describe(Fields& fields)
{
    fields("shadow", shadow);
    fields("shadowUp", shadowUp);
}

void ShellPeasPeaController::OnCreate()
{
    rb = node->Get<Body2D>();
    page = node->GetAbove<ShellPeasPage>();
    originPos = node->Position();
}

void ShellPeasPeaController::OnUpdate()
{
    if (shadow)
        shadow->SetAnchoredPosition(node->AnchoredPosition() + shadowOffset);
    if (shadowUp)
        shadowUp->SetPosition(Vec2(node->Position()));
    if (!startTimer || !isDown || isShoot)
        return;
    // The time counts from the end of the pop, where startTimer is set, and not from the press.
    timer += Time::Delta();
    if (timer > holdSeconds)
        Tremble();
}

void ShellPeasPeaController::Tremble()
{
    // Cleared at once, or OnUpdate would start the trembling anew on the next frame.
    startTimer = false;
    animTime = Random::Float(0.8f, 1.2f);
    node->MoveTo(originPos + node->Up() * trembleOut, animTime).SetEase(Ease::InSine);
    const float strength = Random::Float(18, 23);
    // The shake lasts as long as the move, so the shot comes as both end; a release kills these
    // tweens and with them the shot.
    node->ShakeRotation(animTime, {.strength = Vec3(strength), .vibrato = 80, .randomness = 90})
        .SetEase(Ease::InSine)
        .OnComplete(this, [this] { Shoot(); });
    Start("VibrateCoroutine", VibrateCoroutine());
    Audio().PlayEFF(OneOfTwo("wandoujichu"), Random::Float(0.8f, 1.2f));
}

void ShellPeasPeaController::Shoot()
{
    rb->type = BodyType::Dynamic;
    rb->AddImpulse(Vec2(node->Up()) * static_cast<float>(Random::Int(60, 80)));
    // From here on presses and releases are ignored; a release would otherwise make the body
    // static again and pull the pea back in mid flight.
    isShoot = true;
    ++page->shootCount;
    node->SetLayer("UI");
    Audio().PlayEFF(OneOfTwo("wandoufashe"), Random::Float(0.8f, 1.2f));
    // Out of sight, it has nothing more to do.
    node->Destroy(flightSeconds);
    if (shadow)
        shadow->Destroy(flightSeconds);
    if (shadowUp)
        shadowUp->Destroy(flightSeconds);
}

Routine ShellPeasPeaController::VibrateCoroutine()
{
    float t = 0;
    while (t <= animTime) {
        t += Time::Delta();
        // The strength climbs from 0.3 to 1: half way through animTime it is 0.65.
        Vibrate(Random::Int(12, 21), 0, 0.3f + 0.7f * std::clamp(t / animTime, 0.f, 1.f), Random::Float(0.4f, 0.8f));
        co_await NextFrame();
    }
    Vibrate(20, 0, 1, 1);
}

void ShellPeasPeaController::OnColliderPress(const PointerEvent&)
{
    if (isShoot)
        return;
    isDown = true;
    timer = 0;
    rb->type = BodyType::Dynamic;
    node->KillTweens();
    // Measured from originPos and not from where the pea is now, so that quick repeated presses
    // don't push it further out.
    node->MoveTo(originPos + node->Up() * popOut, popSeconds).OnComplete(this, [this] { startTimer = true; });
    Audio().PlayEFF("wandoumaotou", Random::Float(0.8f, 1.2f));
}

void ShellPeasPeaController::OnColliderRelease(const PointerEvent&)
{
    if (isShoot)
        return;
    rb->type = BodyType::Static;
    isDown = false;
    startTimer = false;
    Stop("VibrateCoroutine");
    node->KillTweens();
    node->MoveTo(originPos, popSeconds);
    Audio().StopEFF("wandoujichu1");
    Audio().StopEFF("wandoujichu2");
}

void ShellPeasPeaController::OnCollisionBegin(const Contact2D&)
{
    Vibrate(10, 0, 0.3f, 0.4f);
    Audio().PlayEFF(OneOfTwo("wandouzhuangji"));
}

} // namespace game
