/*
 * Runs the blinking battery, the laying down of the phone and the charge. The page attaches
 * PhoneMono to the phone; that part handles the drag and, on contact after release, sets the
 * page's isCharging. The page's OnUpdate watches this flag, ends the blinking, fills the battery
 * and wins.
 */
#include "levels/placing/wireless_charging/WirelessChargingPage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

// The mark is shown for this long and hidden for this long, so a whole blink takes one second.
constexpr float blinkSeconds = 0.5f;
/// The charge that each frame adds.
constexpr float chargePerFrame = 0.005f;
constexpr float heldScale = 1.1f;
constexpr float scaleSeconds = 0.1f;
constexpr float shakeSeconds = 0.1f;
/// In the world.
constexpr float shakeRadius = 0.1f;

} // namespace

REGISTER_COMPONENT(WirelessChargingPage);

void WirelessChargingPage::OnCreate()
{
    phone = node->Find("phone");
    closeScreen = phone->Find("closeScreen");
    openScreen = phone->Find("openScreen");
    fill = closeScreen->Get<Image>("battery/fill");
    frag = closeScreen->Find("battery/frag");
    phone->Add<PhoneMono>();
}

void WirelessChargingPage::OnStart()
{
    Start("LowBatteryCoroutine", LowBatteryCoroutine());
}

Routine WirelessChargingPage::LowBatteryCoroutine()
{
    while (true) {
        frag->SetActive(!frag->IsActive());
        co_await Seconds(blinkSeconds);
    }
}

void WirelessChargingPage::OnUpdate()
{
    if (IsWin || IsGameLevelPaused() || !isCharging)
        return;
    // The blinking stops before its mark is destroyed, because the coroutine uses frag on each
    // round. This block is reached again on later frames, hence the test of frag.
    Stop("LowBatteryCoroutine");
    if (frag)
        frag->Destroy();
    // Tested before the next step is added, so the win comes one update after the bar was filled.
    if (currentBattery >= 1) {
        closeScreen->SetActive(false);
        openScreen->SetActive(true);
        Audio().StopEFF("chongdian");
        Audio().CheckEff("wanchengdingling");
        Win();
        return;
    }
    // A step per frame, not per second: about 200 updates lead from 0 to 1, and the time they take
    // follows the frame rate.
    currentBattery += chargePerFrame;
    fill->fillAmount = currentBattery;
}

void WirelessChargingPage::PhoneMono::OnCreate()
{
    page = node->GetAbove<WirelessChargingPage>();
}

void WirelessChargingPage::PhoneMono::OnBeginDrag(const PointerEvent& event)
{
    if (page->IsWin || page->isCharging || IsGameLevelPaused())
        return;
    Audio().PlayEFF("suliaoka");
    Vibrate(15, 0, 0.8f, 0.8f);
    isDown = true;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->KillTweens();
    node->ScaleTo(heldScale, scaleSeconds);
}

void WirelessChargingPage::PhoneMono::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || page->isCharging || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void WirelessChargingPage::PhoneMono::OnEndDrag(const PointerEvent&)
{
    if (page->IsWin || page->isCharging)
        return;
    Audio().PlayEFF("suliaokala");
    Vibrate(15, 0, 0.8f, 0.4f);
    node->KillTweens();
    // isDown falls only when the shrinking ends, so charging can start no sooner than 0.1 seconds
    // after the release.
    node->ScaleTo(1, scaleSeconds).OnComplete(this, [this] { isDown = false; });
}

void WirelessChargingPage::PhoneMono::OnTriggerStay(const Contact2D&)
{
    // Contact is tested for as long as it lasts, not just at its start, because the phone usually
    // reaches the pad while still held.
    if (isDown || page->isCharging)
        return;
    page->isCharging = true;
    Audio().CheckEff("chongdian");
    Start("ShakePhoneCoroutine", ShakePhoneCoroutine());
    Vibrate(15, 0, 0.5f, 0.5f);
    Audio().PlayEFF("ding");
}

Routine WirelessChargingPage::PhoneMono::ShakePhoneCoroutine()
{
    // Each jolt is measured from this one point, so the jolts do not add up and the phone stays
    // within shakeRadius of it.
    const Vec3 base = node->Position();
    for (float passed = 0; passed < shakeSeconds; passed += Time::Delta()) {
        node->SetPosition(base + Vec3(Random::InUnitCircle() * shakeRadius, 0));
        co_await NextFrame();
    }
}

} // namespace game
