/*
 * Fills the bottle while a teat is pulled far enough and wins when it is full. A drag turns the
 * pull into a ratio for OutMilk, which starts or ends the spray and has DelayCoroutine switch
 * canUpMilk a little later; OnUpdate then adds milk in each frame that finds it set. One squirt
 * runs out after about half a second, and isClear holds off the next until the teat is let go or
 * pressed again.
 */
#include "levels/tap/milk_cow/MilkCowPage.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

// About 2000 flowing frames fill an empty bottle, and two teats flowing together halve that.
constexpr float milkPerFrame = 0.0005f;
/// How far a teat follows the finger from its rest, in world units: sideways either way, and down.
constexpr float sideReach = 0.5f;
constexpr float downReach = 1.5f;
constexpr float otherSideReach = 0.15f;
constexpr float otherDownReach = 0.5f;
/// The pull ratio from which a teat squirts.
constexpr float squirtRatio = 0.3f;
constexpr float restAngle = -90;
constexpr float backSeconds = 0.1f;
/// The squeeze sound stops once the finger has rested this long during a press.
constexpr float restingSeconds = 0.1f;
/// The cow moos now and then, and when the bottle is full.
constexpr float mooEvery[2] = {6, 10};

} // namespace

REGISTER_COMPONENT(MilkCowPage);
REGISTER_COMPONENT(MilkCowController);

void MilkCowPage::OnCreate()
{
    bottleFill = node->Get<Image>("Bottle/Fill");
    bottleFill->fillAmount = milkRatio;
    cow = node->Get<Skeleton>("Head");
}

void MilkCowPage::OnStart()
{
    Start("Moo", Moo());
}

Routine MilkCowPage::Moo()
{
    while (!IsWin) {
        co_await Seconds(Random::Float(mooEvery[0], mooEvery[1]));
        if (IsWin)
            break;
        Audio().PlayEFF("niuhoujiao");
        cow->Play("moo");
        cow->Queue("idle", true);
    }
}

void MilkCowPage::GetMilk()
{
    if (IsWin)
        return;
    milkRatio += milkPerFrame;
    bottleFill->fillAmount = milkRatio;
    if (milkRatio >= 1) {
        // Ended first, so that a chance moo cannot cut into the glad animation.
        Stop("Moo");
        Audio().PlayEFF("niuhoujiao");
        cow->Play("glad");
        cow->Queue("idle", true);
        Win();
    }
}

// A teat

void MilkCowController::Describe(Fields& fields)
{
    fields("isOther", isOther);
}

void MilkCowController::OnCreate()
{
    page = node->GetAbove<MilkCowPage>();
    const auto emitters = node->GetInSubtree<ParticleEmitter>();
    if (!emitters.empty())
        ps = emitters.front();
    originPos = node->Position();
    originDown = -node->Parent()->Up();
}

void MilkCowController::OnStart()
{
    if (ps)
        ps->Stop();
}

// canUpMilk stays false on an isOther teat, since neither its drag nor its release calls OutMilk.
void MilkCowController::OnUpdate()
{
    if (page->IsWin) {
        if (ps)
            ps->Stop();
    } else if (canUpMilk) {
        page->GetMilk();
    }
}

void MilkCowController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // The return from the last release may still be running and would pull against the finger.
    node->KillTweens();
    node->Parent()->KillTweens();
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    isClear = false;
    lastPos = event.position;
    sfxTimer = 0;
    isPlaySFX = false;
}

void MilkCowController::OnColliderDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    if (!isPlaySFX) {
        isPlaySFX = true;
        Audio().PlayEFF("zizi");
    } else if (Distance(event.position, lastPos) < 0.01f) {
        // Still frames add up over the whole press, even with movement between them; once stopped,
        // the sound is started again only by a drag after a new press.
        sfxTimer += Time::Delta();
        if (sfxTimer > restingSeconds)
            Audio().StopEFF("zizi");
    }
    lastPos = event.position;

    const Vec2 target = event.WorldPosition() + posDelta;
    if (isOther) {
        node->SetPosition(Vec3(std::clamp(target.x, originPos.x - otherSideReach, originPos.x + otherSideReach),
                               std::clamp(target.y, originPos.y - otherDownReach, originPos.y), originPos.z));
    } else {
        const float y = std::clamp(target.y, originPos.y - downReach, originPos.y);
        node->SetPosition(Vec3(std::clamp(target.x, originPos.x - sideReach, originPos.x + sideReach), y, originPos.z));
        // r is 1 at rest and 0 at the full pull of 1.5. Pulled down 1.2, r is 0.2 and the ratio
        // 0.6, enough to squirt; pulled down 0.9, r is 0.4 and the ratio 0.2, too little.
        const float r = std::clamp((y - (originPos.y - downReach)) / downReach, 0.f, 1.f);
        OutMilk(1 - 2 * r);
    }
    const Ref<Node> pivot = node->Parent();
    // Measured from the pivot's direction at creation, not its present one, so the turn does not
    // build up from drag to drag.
    angle = SignedAngle(Vec2(originDown), Vec2(pivot->Position() - node->Position()));
    pivot->SetAngle(angle, Space::Local);
}

void MilkCowController::OnColliderRelease(const PointerEvent&)
{
    Audio().StopEFF("zizi");
    node->MoveTo(originPos, backSeconds).SetEase(Ease::OutExpo);
    node->Parent()->RotateTo(restAngle, backSeconds, Space::Local).SetEase(Ease::OutExpo);
    if (!isOther) {
        // Cleared first, or OutMilk would skip the branch that resets isOutMilk after a squirt has
        // run out.
        isClear = false;
        OutMilk(0);
    }
}

void MilkCowController::OutMilk(float ratio)
{
    if (!isClear) {
        if (ratio >= squirtRatio && !isOutMilk) {
            timer = 0;
            oneceMaxTime = Random::Float(0.4f, 0.6f);
            if (ps)
                ps->Play();
            isOutMilk = true;
            // The delay shrinks as the bottle fills: 0.4 seconds when it is empty, 0.2 when half
            // full.
            delayCo = Start(DelayCoroutine((1 - page->milkRatio) * 0.4f, true));
            Audio().StopEFF("shuihuala");
            Audio().CheckEff("shuihuala");
        } else if (ratio < squirtRatio && isOutMilk) {
            isOutMilk = false;
            delayCo = Start(DelayCoroutine((1 - page->milkRatio) * 0.5f, false));
            if (ps)
                ps->Stop();
        }
    }
    if (!isOutMilk || isClear)
        return;
    timer += Time::Delta();
    Vibrate(5, 0, Random::Float(0.4f, 0.6f), Random::Float(0.2f, 0.6f));
    if (timer > oneceMaxTime) {
        if (ps)
            ps->Stop();
        // A start still waiting is dropped, so it cannot switch the milk on once the squirt has
        // run out.
        delayCo.Stop();
        delayCo = Start(DelayCoroutine((1 - page->milkRatio) * 0.5f, false));
        isClear = true;
    }
}

Routine MilkCowController::DelayCoroutine(float delay, bool enabled)
{
    co_await Seconds(delay);
    canUpMilk = enabled;
}

} // namespace game
