/*
 * Lets a rag scrub stains off a rug whose end can be folded back. Each drag of the rag hands its
 * middle to the page, which passes the point to the stains within reach; a finished stain asks the
 * page to check for the win. The fold decides which stains those are, through a flag it writes on
 * the page. The page also spaces out the scrub sounds with a second flag, which a stain clears and
 * the page's timer sets again.
 */
#include "levels/wipe/clean_carpet/CleanCarpetPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Seconds between two scrub sounds.
constexpr float scrubSoundPause = 0.17f;
/// The fold at which the rug's end counts as folded back, and the farthest it goes.
constexpr float foldedRatio = 0.15f;
constexpr float fullFold = 0.3f;
/// Shares of the way a second as a let-go fold settles.
constexpr float settleRate = 10;
/// A twentieth of the rag may hang over the edge of the screen.
constexpr float ragOverhang = 0.05f;

} // namespace

REGISTER_COMPONENT(CleanCarpetPage);
REGISTER_COMPONENT(DirtyController);
REGISTER_COMPONENT(CleanRagController);
REGISTER_COMPONENT(CarpetFlipController);

void CleanCarpetPage::OnCreate()
{
    // The order matters: Clean picks the stains at the fold by index, so "Dirty01" to "Dirty03"
    // must be those three.
    for (int index = 0; index < std::ssize(dirty); ++index)
        dirty[index] = node->Get<DirtyController>("Dirty0" + std::to_string(index + 1));
}

void CleanCarpetPage::Clean(Vec2 position)
{
    // The folded end covers the first two stains, and uncovers the third.
    if (!isFlipCarpet) {
        dirty[0]->CheckPoint(position);
        dirty[1]->CheckPoint(position);
    } else {
        dirty[2]->CheckPoint(position);
    }
    // The other four lie clear of the fold and can be scrubbed either way.
    for (int index = 3; index < std::ssize(dirty); ++index)
        dirty[index]->CheckPoint(position);
}

void CleanCarpetPage::CheckWin()
{
    if (std::ranges::all_of(dirty, [](const Ref<DirtyController>& stain) { return stain->isComplate; }))
        Win();
}

void CleanCarpetPage::OnUpdate()
{
    if (canPlaySFX)
        return;
    // Runs only after a stain has played the sound and cleared the flag, so the first scrub after
    // a pause sounds at once.
    timer += Time::Delta();
    if (timer > scrubSoundPause) {
        canPlaySFX = true;
        timer = 0;
    }
}

void DirtyController::OnStart()
{
    StainEraser::OnStart();
    page = node->GetAbove<CleanCarpetPage>();
}

void DirtyController::OnStampErased()
{
    VibrateStamp();
    // Every erased stamp vibrates, but the sound waits for the page's flag, which all the stains
    // share.
    if (page->canPlaySFX) {
        Audio().CheckEff("ditanca" + std::to_string(Random::Int(1, 5)));
        page->canPlaySFX = false;
    }
}

void CleanRagController::OnCreate()
{
    page = node->GetAbove<CleanCarpetPage>();
    rt = node;
}

void CleanRagController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    rt->KillTweens();
    rt->ScaleTo(0.95f, 0.1f);
    rt->RotateTo(Vec3(0), 0.1f);
    // Keeps the rag at the same distance from the finger, so it doesn't jump when gripped off its
    // middle.
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    Audio().PlayEFF("ditannaqimabu");
}

void CleanRagController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    rt->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    // Must come before the scrub, which then happens where the rag really is and not where the
    // finger has gone past the edge.
    Reach::Keep(rt, Vec2(ragOverhang));
    page->Clean(Camera::Main()->WorldToScreen(rt->Position()));
}

void CleanRagController::OnPointerUp(const PointerEvent&)
{
    rt->KillTweens();
    rt->ScaleTo(0.9f, 0.1f);
    // Dropped at a slight random tilt; the next press straightens it again.
    rt->RotateTo(Vec3(0, 0, static_cast<float>(Random::Int(-20, 20))), 0.1f);
}

void CarpetFlipController::OnCreate()
{
    mainImage = node->Get<Image>("mainImage");
    backImage = node->Get<Image>("backImage");
    page = node->GetAbove<CleanCarpetPage>();
    Move(ratio_);
}

void CarpetFlipController::OnPointerDown(const PointerEvent& event)
{
    lastPos = event.position;
    // A fold still settling would go on writing the ratio against the finger.
    Stop("Settle");
}

void CarpetFlipController::OnDrag(const PointerEvent& event)
{
    // Positive for a drag to the left, which folds the end farther; a tenth of the rug's width
    // adds 0.1.
    const float d = lastPos.x - event.position.x;
    lastPos = event.position;
    SetRatio(ratio_ + d / mainImage->node->Size().x);
    SetRatio(std::clamp(ratio_, 0.f, fullFold));
}

void CarpetFlipController::SetRatio(float value)
{
    ratio_ = value;
    page->isFlipCarpet = value >= foldedRatio;
    // Sounds once as the fold reaches 0.15, and not again until it has gone back below that.
    if (value >= foldedRatio && canPlaySFX) {
        canPlaySFX = false;
        Audio().CheckEff("ditanxiankai");
    } else if (value < foldedRatio) {
        canPlaySFX = true;
    }
    Move(value);
}

void CarpetFlipController::Move(float p_ratio)
{
    const float width = mainImage->node->Size().x;
    mainImage->fillAmount = 1 - p_ratio;
    backImage->fillAmount = p_ratio;
    // The free end travels twice as far as the crease. At a fold of 0.3 the face keeps 0.7 of its
    // width, and the underside shows 0.3, set 0.4 of the width along.
    backImage->node->SetAnchoredPosition({(1 - 2 * p_ratio) * width, 0});
}

void CarpetFlipController::OnPointerUp(const PointerEvent&)
{
    Start("Settle", Settle());
}

Routine CarpetFlipController::Settle()
{
    // Let go at 0.1 the end falls flat; at 0.2 it goes on to the full 0.3.
    const float target = ratio_ < foldedRatio ? 0 : fullFold;
    const float origin = ratio_;
    for (float t = 0; ratio_ != target;) {
        t += Time::Delta() * settleRate;
        // The share is capped at 1, so the last step lands on the target and ends the loop, after
        // about a tenth of a second. Going through SetRatio keeps the page's flag and the sound in
        // step.
        SetRatio(origin + (target - origin) * std::min(t, 1.f));
        co_await NextFrame();
    }
}

} // namespace game
