/*
 * Holding the print runs a skeleton track forwards, and OnUpdate turns the track's time into light
 * on the two padlock images. FingerprintMono takes the finger and changes state on the page: the
 * hold flag, the play speed and the sharpness that OnUpdate passes to Vibrate. While held, the
 * images fill once the scan is through; after a release they drain and the track runs back.
 * Setting isWin stops both and leads to Open.
 */
#include "levels/tap/fingerprint/FingerprintPage.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float firstTime = 0.011f;
constexpr float hiddenBelow = 0.01f;
// Lies below hiddenBelow, so a scan running back can cross that limit and be hidden. In the same
// way highestTime lies past scannedTime, so a clamped scan still counts as through.
constexpr float lowestTime = 0.009f;
constexpr float highestTime = 1.53f;
/// The scan is through once it has run this far.
constexpr float scannedTime = 1.5f;
// Applied per update: about 80 steps bring the body to 0.8, where the shackle starts, and about
// 100 more fill the shackle.
constexpr float fillStep = 0.01f;
constexpr float headStartsAt = 0.8f;
constexpr float drainBodyBelow = 0.2f;
constexpr float scanSpeed = 0.5f;
constexpr float sharpnessSeconds = 3;

void AddFill(const Ref<Image>& image, float amount)
{
    image->fillAmount = std::clamp(image->fillAmount + amount, 0.0f, 1.0f);
}

} // namespace

REGISTER_COMPONENT(FingerprintPage);

void FingerprintPage::OnCreate()
{
    const auto print = node->Find("fingerprint");
    sg = print->Get<Skeleton>();
    print->Add<FingerprintMono>();
    lockImg = node->Find("lock")->Get<Image>();
    lockHeadImg = node->Find("lock/lockHead")->Get<Image>();
}

void FingerprintPage::OnStart()
{
    sg->Play("animation", false);
    sgCurrent = sg->Current();
    sgCurrent->time = firstTime;
    sg->timeScale = 0;
    sg->SetEnabled(false);
}

void FingerprintPage::OnUpdate()
{
    if (isWin)
        return;
    sgCurrent->time = std::clamp(sgCurrent->time, lowestTime, highestTime);
    if (sgCurrent->time < hiddenBelow)
        sg->SetEnabled(false);
    if (isDown) {
        Vibrate(15, 0, 1, sharpness);
        if (sgCurrent->time >= scannedTime) {
            AddFill(lockImg, fillStep);
            if (lockImg->fillAmount >= headStartsAt)
                AddFill(lockHeadImg, fillStep);
            if (lockHeadImg->fillAmount >= 1) {
                isWin = true;
                After(0.3f, [this] { Open(); });
            }
        }
        return;
    }
    // A full shackle loses about 80 steps before the body starts to dim. The track turns back once
    // the body is dark, so a release before any light reverses it at the next update.
    if (lockHeadImg->fillAmount < drainBodyBelow) {
        if (lockImg->fillAmount > 0)
            AddFill(lockImg, -fillStep);
        else
            sg->timeScale = -scanSpeed;
    }
    AddFill(lockHeadImg, -fillStep);
}

/// The shackle jumps up out of the body, knocks back a little and settles open.
void FingerprintPage::Open()
{
    Audio().StopEFF("shangsheng001");
    const Ref<Node> head = lockHeadImg->node;
    const Vec3 rest = head->LocalPosition();
    head->MoveTo(rest + Vec3(0, 130, 0), 0.13f, Space::Local).OnComplete(this, [this, head, rest] {
        Audio().PlayEFF("kaisuo");
        head->MoveTo(rest + Vec3(0, 100, 0), 0.03f, Space::Local).OnComplete(this, [this, head, rest] {
            head->MoveTo(rest + Vec3(0, 120, 0), 0.025f, Space::Local).OnComplete(this, [this, head, rest] {
                head->MoveTo(rest + Vec3(0, 110, 0.015f), 0.01f, Space::Local);
                Win();
            });
        });
    });
}

// The print

void FingerprintPage::FingerprintMono::OnCreate()
{
    page = node->GetAbove<FingerprintPage>();
}

void FingerprintPage::FingerprintMono::OnColliderPress(const PointerEvent&)
{
    Start("SharpnessCoroutine", SharpnessCoroutine());
    Audio().CheckEff("shangsheng001");
    page->sg->SetEnabled(true);
    // A scan that has run right back rests at 0.009. Raised to 0.01, it no longer meets the strict
    // comparison in OnUpdate, which would hide the print again.
    if (page->sgCurrent->time < hiddenBelow)
        page->sgCurrent->time = hiddenBelow;
    page->sg->timeScale = scanSpeed;
    page->isDown = true;
}

void FingerprintPage::FingerprintMono::OnColliderRelease(const PointerEvent&)
{
    Stop("SharpnessCoroutine");
    Audio().StopEFF("shangsheng001");
    page->isDown = false;
}

Routine FingerprintPage::FingerprintMono::SharpnessCoroutine()
{
    page->sharpness = 0.1f;
    float timer = 0;
    while (timer < sharpnessSeconds) {
        co_await NextFrame();
        timer += Time::Delta();
        page->sharpness = 0.1f + 0.9f * timer / sharpnessSeconds;
    }
}

} // namespace game
