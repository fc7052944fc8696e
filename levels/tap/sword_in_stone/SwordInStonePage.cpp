/*
 * Sets upward jerks from presses against a constant pull downwards. OnUpdate sinks the sword each
 * frame while OnPointerDown adds a jerk, a shake and a burst of chips; when a jerk ends,
 * CheckPulledOut tests the height. Once that sets isOk, sinking and presses stop, and the sword
 * flies up, its stars twinkle and the level is won.
 */
#include "levels/tap/sword_in_stone/SwordInStonePage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float sinkPerSecond = 600;
constexpr float pressGap = 0.05f;
/// Over this height the sword is out.
constexpr float freeHeight = 550;
constexpr float jerkSeconds = 0.5f;
constexpr float flightY = 1600;
constexpr float flightSeconds = 0.2f;
constexpr int starCount = 6;
constexpr int chipPairs = 4;
constexpr float twinkleSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(SwordInStonePage);

void SwordInStonePage::OnCreate()
{
    swordRt = node->Find("Bg/Sword");
    bg = node->Find("Bg");
    for (int i = 1; i <= 3; ++i)
        particles.push_back(node->Find(fmt::format("Par0{}", i)));
    originAnchorPos = {0, -50};
    parGenPos = node->Find("Bg/Stone")->AnchoredPosition() + Vec2(0, 450);
}

void SwordInStonePage::OnUpdate()
{
    if (isOk)
        return;
    controlTimer += Time::Delta();
    // Stops exactly at the resting position, however long the frame. At 600 a second it sinks 300
    // during one half-second jerk, more than the jerk lifts, so only overlapping jerks gain
    // height.
    swordRt->SetAnchoredPosition(
        MoveTowards(swordRt->AnchoredPosition(), originAnchorPos, sinkPerSecond * Time::Delta()));
}

void SwordInStonePage::OnPointerDown(const PointerEvent&)
{
    if (IsGameLevelPaused() || controlTimer <= pressGap || isOk)
        return;
    // How far out the sword is: 0 at rest (-50), 1 at freeHeight (550). Higher up the shake grows
    // and the jerk weakens: at y 250, c is 0.5 and the jerk is 105, against 130 at rest and 80 at
    // the top.
    const float c = Clamp01((swordRt->AnchoredPosition().y + 50) / 600);
    controlTimer = 0;
    Start(ParticleCoroutine());
    bg->ShakePosition(0.1f, {.strength = Vec3(15 + 7 * c), .vibrato = static_cast<int>(20 + 20 * c), .randomness = 90});
    swordRt->ShiftBy({0, 130 - 50 * c, 0}, jerkSeconds, Space::Anchored).OnComplete(this, [this] { CheckPulledOut(); });
    Vibrate(15, 0, Random::Float(0.4f, 0.9f), Random::Float(0.2f, 0.8f));
}

void SwordInStonePage::CheckPulledOut()
{
    // Several jerks may be under way and each ends here, so isOk lets only the first success
    // through. Passing 550 in the middle of a jerk is not enough.
    if (isOk || swordRt->AnchoredPosition().y <= freeHeight)
        return;
    Audio().PlayEFF("bachujian");
    isOk = true;
    // Jerks still running would otherwise go on pushing the sword during its flight.
    swordRt->KillTweens();
    swordRt->MoveTo(Vec2(0, flightY), flightSeconds, Space::Anchored).OnComplete(this, [this] {
        Audio().PlayEFF("shensheng");
        Audio().StopEFF("bachujian");
        for (int i = 1; i <= starCount; ++i)
            StarAnim(swordRt->Find(fmt::format("Star{}", i)), true);
        Win();
    });
}

void SwordInStonePage::StarAnim(Ref<Node> star, bool needDelay)
{
    // Each round trip of the scale ends by calling StarAnim again, so the twinkle repeats without
    // end. Only the first call takes the random delay, which puts the stars out of step.
    star->KillTweens();
    star->ScaleTo(Vec3(1.2f, 0.9f, 1), twinkleSeconds)
        .SetDelay(needDelay ? Random::Float(0, 0.3f) : 0)
        .OnComplete(star, [this, star] {
            star->ScaleTo(Vec3(0.9f, 1.2f, 1), twinkleSeconds).OnComplete(star, [this, star] {
                StarAnim(star, false);
            });
        });
}

void SwordInStonePage::ThrowChip(int fromX, int toX, int impulseFromX, int impulseToX)
{
    // Relies on Random::Int leaving out its upper bound, since at() throws on an index equal to
    // the size.
    const Ref<Node> chip = particles.at(Random::Int(0, std::ssize(particles)))->Copy(node);
    chip->SetAnchoredPosition({static_cast<float>(Random::Int(fromX, toX)), parGenPos.y});
    chip->SetActive(true);
    const auto body = chip->Get<Body2D>();
    body->AddImpulse(
        {static_cast<float>(Random::Int(impulseFromX, impulseToX)), static_cast<float>(Random::Int(5, 13))});
    body->gravityScale = Random::Float(4, 8);
    // The copy removes itself once faded, 0.4 to 0.6 seconds after it was thrown.
    chip->Get<Image>()->FadeTo(0, 0.1f).SetDelay(Random::Float(0.3f, 0.5f)).OnComplete(chip, [chip] {
        chip->Destroy();
    });
}

Routine SwordInStonePage::ParticleCoroutine()
{
    for (int i = 0; i < chipPairs; ++i) {
        // One chip flies off to the left, and a frame later one to the right, so a burst is spread
        // over several frames.
        ThrowChip(-180, -120, -13, -5);
        co_await NextFrame();
        ThrowChip(120, 180, 5, 13);
        Audio().PlayEFF(fmt::format("shitou{}", Random::Int(1, 6)));
        co_await NextFrame();
    }
}

} // namespace game
