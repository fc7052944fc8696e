/*
 * Runs a loop of sweep, drop and landing with one reused drop node. A press pauses the hand and
 * releases the drop, and isDroping refuses further presses until EndDrops lets the hand go on. The
 * drop's own component decides how the fall ends: a miss fades it and then calls EndDrops, a hit
 * calls DropTrue, which ends the game for good. The body being Dynamic doubles as the mark of a
 * drop still in flight.
 */
#include "levels/tap/eye_drops/EyeDropsPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

/// The sweep stays this far inside the screen's edges.
constexpr float sweepMargin = 100;
constexpr float sweepSeconds = 0.65f;
constexpr float sweepPause = 0.1f;
/// The drop leaves the bottle this far below the hand.
const Vec2 bottleTip(0, -320);
constexpr float fadeSeconds = 0.1f;
constexpr int splashDrops = 5;
/// A drop that falls this far below the screen is over, wherever it went.
constexpr float belowScreen = 100;

} // namespace

REGISTER_COMPONENT(EyeDropsPage);

void EyeDropsPage::OnCreate()
{
    handRt = node->Find("Hand");
    dropRt = node->Find("Drops");
    // Anchored positions count from the middle of the screen, so a width of 1080 gives a sweep
    // from -440 to 440.
    const float halfWidth = Screen::width / 2;
    maxX = halfWidth - sweepMargin;
    minX = -halfWidth + sweepMargin;
    star01 = node->Find("Head/Star01");
    star02 = node->Find("Head/Star02");
    star03 = node->Find("Head/Star03");
    dropPar = node->Find("DropPar");
    dropRt->Add<DropMono>()->page = this;
}

void EyeDropsPage::OnStart()
{
    HandAnim();
}

void EyeDropsPage::HandAnim()
{
    const float y = handRt->AnchoredPosition().y;
    // Each sweep starts the next from its completion, and the second calls HandAnim again, so the
    // hand swings until its tweens are killed. A full round takes 2 * (0.1 + 0.65) = 1.5 seconds.
    handRt->MoveTo(Vec2(maxX, y), sweepSeconds, Space::Anchored).SetDelay(sweepPause).OnComplete(this, [this, y] {
        handRt->MoveTo(Vec2(minX, y), sweepSeconds, Space::Anchored).SetDelay(sweepPause).OnComplete(this, [this] {
            HandAnim();
        });
    });
}

void EyeDropsPage::OnPointerDown(const PointerEvent&)
{
    if (isOk || isDroping)
        return;
    Vibrate(15, 0, 0.8f, 0.6f);
    isDroping = true;
    // Paused rather than killed, so that EndDrops can resume the sweep from the same spot.
    handRt->PauseTweens();
    Drops();
}

void EyeDropsPage::Drops()
{
    Audio().PlayEFF("shuidi");
    Vibrate(15, 0, 0.8f, 0.4f);
    const auto image = dropRt->Get<Image>();
    image->KillTweens();
    // The last landing left the drop faded out and Kinematic, so its alpha and body type are both
    // restored for each fall.
    image->color.a = 1;
    // With the hand at (200, 300) the drop starts at (200, -20). It is placed before its body
    // turns Dynamic, so the fall begins at the tip.
    dropRt->SetAnchoredPosition(handRt->AnchoredPosition() + bottleTip);
    dropRt->SetActive(true);
    const auto body = dropRt->Get<Body2D>();
    body->Unfreeze();
    body->type = BodyType::Dynamic;
}

void EyeDropsPage::EndDrops()
{
    handRt->ResumeTweens();
    isDroping = false;
}

void EyeDropsPage::WaterFlash(Vec2 targetPos)
{
    Audio().PlayEFF("shuidiluodi");
    Vibrate(15, 0, 1, Random::Float(0.6f, 1));
    Start(DropParCoroutine(targetPos));
}

Routine EyeDropsPage::DropParCoroutine(Vec2 targetPos)
{
    // One splash drop is made per frame. Each is thrown upwards and to a random side, and is gone
    // within 0.8 seconds at the latest: up to 0.5 of delay and 0.3 of fading.
    for (int i = 0; i < splashDrops; ++i) {
        const Ref<Node> drop = dropPar->Copy(node);
        drop->SetAnchoredPosition(targetPos);
        drop->SetScale(Random::Float(0.6f, 1.2f));
        const auto body = drop->Get<Body2D>();
        body->gravityScale = Random::Float(4, 6);
        drop->SetActive(true);
        drop->Add<DropParMono>();
        body->AddForce(
            {10.f * static_cast<float>(Random::Int(-20, 20)), 10.f * static_cast<float>(Random::Int(20, 30))});
        drop->Get<Image>()
            ->FadeTo(0, Random::Float(0.1f, 0.3f))
            .SetDelay(Random::Float(0.3f, 0.5f))
            .OnComplete(drop, [drop] { drop->Destroy(); });
        co_await NextFrame();
    }
}

void EyeDropsPage::DropTrue()
{
    Audio().PlayEFF("dingling");
    node->Find("Head/EyeFalse")->SetActive(false);
    node->Find("Head/EyeTrue")->SetActive(true);
    StarAnim(star01, 0.1f);
    StarAnim(star02, 0.2f);
    StarAnim(star03, 0.3f);
    // Stops presses and the drop's own checks. EndDrops is not called on this path, so the hand
    // stays where it let go.
    isOk = true;
    handRt->KillTweens();
    Win();
}

void EyeDropsPage::StarAnim(Ref<Node> star, float startDelay)
{
    star->KillTweens();
    // The delay staggers only the first swell; later rounds pass 0 and repeat every 0.6 seconds.
    star->ScaleTo(1.1f, 0.3f).SetDelay(startDelay).OnComplete(star, [this, star] {
        star->ScaleTo(0.8f, 0.3f).OnComplete(star, [this, star] { StarAnim(star, 0); });
    });
}

// The falling drop

void EyeDropsPage::DropMono::OnCreate()
{
    page = node->GetAbove<EyeDropsPage>();
}

Tween EyeDropsPage::DropMono::Land(bool freezes)
{
    const auto body = node->Get<Body2D>();
    // Leaving Dynamic is what keeps later contacts and OnUpdate from landing the same fall again.
    // The fade is returned so that the caller can wait for it.
    body->type = BodyType::Kinematic;
    body->velocity = {};
    if (freezes)
        body->FreezeAll();
    return node->Get<Image>()->FadeTo(0, fadeSeconds);
}

void EyeDropsPage::DropMono::OnTriggerBegin(const Contact2D& other)
{
    // Only a falling drop lands, once.
    if (page->isOk || node->Get<Body2D>()->type != BodyType::Dynamic)
        return;
    // The first contact with either of these nodes settles the fall; a contact with another node
    // is ignored and the drop falls on.
    if (other.node->name == "Head") {
        Land(false).OnComplete(page, [this] { page->EndDrops(); });
        page->WaterFlash(node->AnchoredPosition());
    } else if (other.node->name == "EyeFalse") {
        Land(true);
        page->DropTrue();
    }
}

void EyeDropsPage::DropMono::OnUpdate()
{
    // However it fell, a drop below the screen gives the bottle back.
    if (page->isOk || node->Get<Body2D>()->type != BodyType::Dynamic)
        return;
    // On a screen 1920 high this is below -960 - 100 = -1060. Without it a drop that touched
    // nothing would leave isDroping set and the hand paused.
    if (node->AnchoredPosition().y < -Screen::height / 2 - belowScreen)
        Land(false).OnComplete(page, [this] { page->EndDrops(); });
}

// A splash drop

void EyeDropsPage::DropParMono::OnCreate()
{
    rb = node->Get<Body2D>();
}

void EyeDropsPage::DropParMono::OnUpdate()
{
    // A drop without speed has no direction and keeps its angle. Falling straight down gives 0,
    // flying straight up half a turn.
    if (Dot(rb->velocity, rb->velocity) > 0)
        node->SetAngle(SignedAngle({0, 1}, -Normalized(rb->velocity)), Space::Local);
}

} // namespace game
