/*
 * Turns taps into jumps and judges a landing by what the frog touches. Press only records a tap,
 * and the next physics step spends it on StartJump if no jump is under way. OnPhysicsStep then
 * carries the frog forward while animation callbacks and timers move the phases on, until
 * StateCheck either lets it stand or fails the level and leads to Respawn. FrogMono, added to the
 * frog's node, keeps isFrogEnter current from trigger contacts for StateCheck to read, and isOut
 * keeps a sunken frog from settling or winning.
 */
#include "levels/arcade/frog_cross_river/FrogCrossRiverPage.h"

#include "engine/scene/Time.h"

namespace game {
namespace {

/// Degrees a physics step: a steady clockwise spin.
constexpr float spinStep = -1.5f;
/// World units a physics step, on take-off and at full speed.
constexpr float takeOffStep = 0.2f;
constexpr float flightStep = 0.4f;
// Landing waits for jump_end to finish, so changing this playback speed also changes how far the
// frog flies.
constexpr float jumpTimeScale = 2.2f;
/// World units a second at which the frog is drawn to the middle of its pad.
constexpr float settleSpeed = 5;
constexpr float settledWithin = 0.1f;
constexpr float respawnAngle = 90;

} // namespace

REGISTER_COMPONENT(FrogMono);
REGISTER_COMPONENT(FrogTapArea);
REGISTER_COMPONENT(FrogCrossRiverPage);

// The frog's pads

void FrogMono::OnCreate()
{
    page = node->GetAbove<FrogCrossRiverPage>();
}

bool FrogMono::IsArea(const Contact2D& contact)
{
    // The river's tap catcher lies over everything, and is no place to stand.
    return !contact.node->Get<FrogTapArea>();
}

void FrogMono::OnTriggerBegin(const Contact2D& contact)
{
    if (!IsArea(contact))
        return;
    if (std::ranges::find(areas, contact.node) == areas.end())
        areas.push_back(contact.node);
    page->isFrogEnter = true;
    moveco.Stop();
    if (!page->isOut)
        SettleOn(contact.node);
    if (contact.node->name == "WinPos") {
        // Touching the bank wins at once, even in mid-flight, without waiting for StateCheck.
        if (!page->isOut)
            page->Win();
        return;
    }
    const Ref<Node> pad = contact.node;
    // Ends an unfinished bounce, and also the drift that OnStart gives moveLeaf, so that pad stops
    // where the frog touches it.
    pad->KillTweens();
    pad->SetScale(1);
    pad->ScaleTo(0.8f, 0.2f).OnComplete(pad, [this, pad] {
        page->waterSa->node->SetPosition(Vec2(pad->Position()));
        page->waterSa->node->SetActive(true);
        page->waterSa->Play("1");
        pad->ScaleTo(1.1f, 0.2f).OnComplete(pad, [pad] { pad->ScaleTo(1, 0.1f); });
    });
}

void FrogMono::OnTriggerEnd(const Contact2D& contact)
{
    if (!IsArea(contact))
        return;
    std::erase(areas, contact.node);
    // A reference to a node that is gone would keep isFrogEnter true over open water.
    std::erase_if(areas, [](const Ref<Node>& area) { return !area; });
    moveco.Stop();
    page->isFrogEnter = !areas.empty();
    if (areas.empty())
        node->SetParent(page->node);
    else if (!page->isOut)
        SettleOn(areas.back());
}

void FrogMono::SettleOn(Ref<Node> area)
{
    moveco = Start(MoveTowards(area));
    node->SetParent(area);
}

// The step is capped at the distance left, so the frog cannot overshoot: at 5 units a second, a
// frame of 0.02 seconds moves it 0.1 units. Stopping within settledWithin also keeps normalize
// from being given a zero vector.
Routine FrogMono::MoveTowards(Ref<Node> area)
{
    const Vec2 target = Vec2(area->Position());
    while (Distance(Vec2(node->Position()), target) > settledWithin) {
        const Vec2 at = Vec2(node->Position());
        const Vec2 way = target - at;
        const float step = std::min(glm::length(way), settleSpeed * Time::Delta());
        node->SetPosition(Vec3(at + glm::normalize(way) * step, 0));
        co_await NextFrame();
    }
}

// The taps

void FrogTapArea::OnColliderPress(const PointerEvent&)
{
    if (const Ref<FrogCrossRiverPage> page = node->GetAbove<FrogCrossRiverPage>())
        page->Press();
}

// The page

void FrogCrossRiverPage::OnCreate()
{
    frog = node->Find("frog");
    frogSa = frog->Get<Skeleton>();
    moveLeaf = node->Find("lotusleaves/movelotusleaf");
    waterSa = node->Get<Skeleton>("spine_water");
    frog->Add<FrogMono>();
    frogSa->Play("idle", true);
    frogOriginalPos = frog->Position();
}

void FrogCrossRiverPage::OnStart()
{
    const Vec3 from = moveLeaf->LocalPosition();
    moveLeaf->MoveTo(from + Vec3(3, 0, 0), 3, Space::Local).SetLoops(forever, Loop::Yoyo);
}

void FrogCrossRiverPage::OnPhysicsStep()
{
    if (IsWin)
        return;
    if (!isJumping) {
        if (isDown)
            StartJump();
        else
            frog->SetAngle(frog->Angle() + spinStep);
    } else if (!isAnim) {
        frog->SetPosition(frog->Position() + frog->Up() * (isJump ? flightStep : takeOffStep));
    }
    // Cleared in mid-jump too, so a tap made then is dropped rather than kept for the landing.
    isDown = false;
}

void FrogCrossRiverPage::StartJump()
{
    Audio().PlayEFF("qingwa");
    isJumping = true;
    frog->ScaleTo(Vec3(1.3f, 1.3f, 0), 0.2f);
    frogSa->timeScale = jumpTimeScale;
    frogSa->Play("jump_star")->onComplete.Add(this, [this] {
        isJump = true;
        frogSa->Play("jump_loop");
    });
    // The frog keeps flying through jump_end, until StateCheck sets isAnim, so the jump's length
    // depends on this timer and on that animation.
    frog->Timer(0.2f).OnComplete(this, [this] {
        frog->KillTweens();
        frog->ScaleTo(Vec3(1, 1, 0), 0.15f);
        frogSa->Play("jump_end")->onComplete.Add(this, [this] { StateCheck(); });
    });
}

void FrogCrossRiverPage::StateCheck()
{
    if (isFrogEnter) {
        Audio().PlayEFF("qingwaluodi");
        Vibrate(15, 0, 0.8f, 0.8f);
        // isAnim halts the flight at once, while isJumping stays set for another 0.3 seconds, in
        // which the frog neither spins nor takes a tap.
        isAnim = true;
        frogSa->Play("idle", true);
        frog->Timer(0.3f).OnComplete(this, [this] { isJump = isJumping = isAnim = false; });
        return;
    }
    Failed();
    isOut = true;
    Audio().PlayEFF("rushui");
    Vibrate(15, 0, 0.8f, 0.4f);
    waterSa->node->SetPosition(Vec2(frog->Position()));
    waterSa->node->SetActive(true);
    waterSa->Play("2");
    frog->ScaleTo(0, 0.3f);
    isAnim = true;
    frog->Timer(1).OnComplete(this, [this] { Respawn(); });
}

void FrogCrossRiverPage::Respawn()
{
    frog->SetParent(node);
    frog->SetPosition(frogOriginalPos);
    frog->SetScale(1);
    frog->SetAngle(respawnAngle);
    isAnim = isJump = isJumping = isOut = false;
    frogSa->Play("idle", true);
}

} // namespace game
