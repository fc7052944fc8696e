/*
 * Turns time spent waving the wand into a rabbit that can be pulled out for the win. Drags add to
 * timer only while the wand moves fast; past three seconds the ears rise, past five they rise
 * again, and the end of their wiggle calls BringRabbit. That hides the ears, gives the rabbit its
 * own drag component and sets isShow, after which the wand ignores presses and drags. The rabbit's
 * height alone then decides the win.
 */
#include "levels/tap/magician/MagicianPage.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float heldAngle = 70;
constexpr float liftSeconds = 0.3f;
constexpr float restSeconds = 0.5f;
/// Where the wand may be waved, in world units.
constexpr Vec2 lowestReach{-3, -1};
constexpr Vec2 highestReach{7, 10};
/// Only a wave faster than this between frames counts, and a slower one still twinkles.
constexpr float waveStep = 0.2f;
constexpr float twinkleStep = 0.1f;
constexpr float firstRiseSeconds = 3;
constexpr float secondRiseSeconds = 5;
constexpr float firstRise = 3;
constexpr float secondRise = 2;
const Vec3 rabbitInHat{0, -13.8f, -2};
/// The rabbit is clear of the hat here, and can be pulled no higher than the top.
constexpr float rabbitOut = -4.5f;
constexpr float rabbitTop = -3.9f;

} // namespace

REGISTER_COMPONENT(MagicianPage);
REGISTER_COMPONENT(WandController);

void MagicianPage::OnCreate()
{
    node->Find("Rabbit")->SetActive(false);
}

void MagicianPage::OnStart()
{
    node->Find("Rabbit")->SetActive(true);
}

void WandController::Describe(Fields& fields)
{
    fields("ears", ears);
    fields("rabbit", rabbit);
}

void WandController::OnCreate()
{
    rb = node->Get<Body2D>();
    ps = node->GetInChildren<ParticleEmitter>().at(0);
    ps->Stop();
    leftEar = ears->Find("LeftEar");
    rightEar = ears->Find("RightEar");
    originalPosition = node->Position();
}

void WandController::OnColliderPress(const PointerEvent& event)
{
    if (isShow || IsGameLevelPaused())
        return;
    // Keeps the wand at the same offset from the finger as when it was taken, so it does not jump
    // to the touch point.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->KillTweens();
    node->RotateTo(heldAngle, liftSeconds);
    rb->velocity = {};
    ps->Play();
    Audio().CheckEff("yaqianda");
    lastPos = node->Position();
}

void WandController::OnColliderDrag(const PointerEvent& event)
{
    if (isShow || IsGameLevelPaused())
        return;
    rb->MovePosition(glm::clamp(event.WorldPosition() + posDelta, lowestReach, highestReach));
    const Vec2 now = node->Position();
    // Measured on the wand, not the finger, so pushing against the edge of its reach earns no
    // time. At 60 frames a second a step of 0.2 means 12 units a second.
    const float d = Distance(lastPos, now);
    if (d > waveStep)
        timer += Time::Delta();
    if (d > twinkleStep)
        Audio().CheckEff("xingxing", Random::Float(0.8f, 1.2f));
    lastPos = now;
    if (timer > firstRiseSeconds && !stage1)
        FirstRise();
    else if (timer > secondRiseSeconds && !stage2)
        SecondRise();
}

// Leaves timer as it is, so waving adds up over several presses.
void WandController::OnColliderRelease(const PointerEvent&)
{
    rb->velocity = {};
    node->KillTweens();
    node->RotateTo(0, restSeconds);
    ps->Stop();
}

void WandController::FirstRise()
{
    stage1 = true;
    Audio().CheckEff("maochu");
    ears->ShiftBy({0, firstRise, 0}, 0.6f).OnComplete(this, [this] {
        PlayEarAnim(leftEar, 1);
        PlayEarAnim(rightEar, -1);
    });
}

void WandController::SecondRise()
{
    stage2 = true;
    Audio().CheckEff("maochu");
    ears->ShiftBy({0, secondRise, 0}, 0.3f).OnComplete(this, [this] {
        PlayEarAnim(leftEar, 1);
        // Only one ear carries the callback, so the rabbit is brought once, about 0.9 seconds
        // after the rise begins: 0.3 for the shift and 0.6 for the wiggle.
        PlayEarAnim(rightEar, 1, [this] { BringRabbit(); });
    });
}

void WandController::BringRabbit()
{
    ears->SetActive(false);
    // Has to be set before RabbitMono is added: its OnCreate takes the height found here, -13.8,
    // as the lowest the rabbit can be dragged.
    rabbit->SetPosition(rabbitInHat);
    node->KillTweens();
    node->RotateTo(0, restSeconds);
    node->MoveTo(originalPosition, restSeconds);
    isShow = true;
    rabbit->Add<RabbitMono>();
}

void WandController::PlayEarAnim(Ref<Node> trans, float dir, std::function<void()> onComplete)
{
    Sequence wiggle = Sequence(trans)
                          .Append(trans->RotateTo(4 * dir, 0.2f, Space::Local))
                          .Append(trans->RotateTo(0, 0.1f, Space::Local))
                          .Append(trans->RotateTo(3 * dir, 0.2f, Space::Local))
                          .Append(trans->RotateTo(0, 0.1f, Space::Local));
    if (onComplete)
        wiggle.OnComplete(this, std::move(onComplete));
}

void WandController::RabbitMono::OnCreate()
{
    page = node->GetAbove<MagicianPage>();
    originalY = node->Position().y;
    sa = node->Get<Skeleton>();
}

bool WandController::RabbitMono::IsStopped() const
{
    return !page || page->IsWin || IsGameLevelPaused();
}

void WandController::RabbitMono::OnColliderPress(const PointerEvent& event)
{
    if (IsStopped())
        return;
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
    sa->Play("Out", true);
    sa->timeScale = 1;
}

void WandController::RabbitMono::OnColliderDrag(const PointerEvent& event)
{
    if (IsStopped())
        return;
    // From -13.8 the rabbit has to climb 9.3 units to reach rabbitOut at -4.5; the upper limit
    // lies 0.6 higher, so the win does not hang on touching the exact top.
    const float y = std::clamp(event.WorldPosition().y + posDelta.y, originalY, rabbitTop);
    node->SetPosition(Vec3(node->Position().x, y, rabbitInHat.z));
    if (y >= rabbitOut)
        page->Win();
}

} // namespace game
