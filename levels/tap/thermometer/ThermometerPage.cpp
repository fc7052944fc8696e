/*
 * Raises the fill while the pointer is down and lets it fall after release, winning when it is
 * full. The pointer handlers only set isDown, fillSpeed, the sound and the ring's pulse;
 * OnPhysicsStep moves the fill, and a coroutine started once reads both isDown and the fill for
 * the vibration.
 */
#include "levels/tap/thermometer/ThermometerPage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// Added once per physics step, not per second: an empty gauge needs about 264 steps to fill, a
// full one 250 to drain.
constexpr float riseSpeed = 0.0038f;
constexpr float fallSpeed = -0.004f;
constexpr float ringRest = 0.8f;
constexpr float vibrateEvery = 0.15f;

} // namespace

REGISTER_COMPONENT(ThermometerPage);

void ThermometerPage::OnCreate()
{
    circleImg = node->Find("Thermometer/Circle")->Get<Image>();
    fillImg = node->Find("Thermometer/Fill")->Get<Image>();
}

void ThermometerPage::OnStart()
{
    Start("VibrateCoroutine", VibrateCoroutine());
}

Routine ThermometerPage::VibrateCoroutine()
{
    while (true) {
        if (isDown) {
            const float f = fillImg->fillAmount;
            // Stronger as the gauge fills: at half, 5 + 7 = 12 and 0.7.
            Vibrate(5 + static_cast<int>(std::trunc(15 * f)), 0, 0.4f + 0.6f * f, 0.6f);
        }
        co_await Seconds(vibrateEvery);
    }
}

void ThermometerPage::OnPointerDown(const PointerEvent&)
{
    isDown = true;
    Anim();
    fillSpeed = riseSpeed;
    Audio().PlayEFF("wenduji");
}

void ThermometerPage::OnPointerUp(const PointerEvent&)
{
    isDown = false;
    const Ref<Node> ring = circleImg->node;
    ring->KillTweens();
    ring->ScaleTo(ringRest, 0.3f);
    fillSpeed = fallSpeed;
    Audio().StopEFF("wenduji");
}

void ThermometerPage::Anim()
{
    const Ref<Node> ring = circleImg->node;
    ring->KillTweens();
    // A pulse takes 1.15 seconds with its delays and then calls Anim again, until the ring's
    // tweens are killed.
    ring->ScaleTo(1, 0.45f).SetDelay(0.1f).OnComplete(
        this, [this, ring] { ring->ScaleTo(ringRest, 0.5f).SetDelay(0.1f).OnComplete(this, [this] { Anim(); }); });
}

void ThermometerPage::OnPhysicsStep()
{
    if (IsWin)
        return;
    // The clamp makes a full gauge exactly 1, which the test below relies on.
    fillImg->fillAmount = std::clamp(fillImg->fillAmount + fillSpeed, 0.0f, 1.0f);
    if (fillImg->fillAmount < 1)
        return;
    fillImg->KillTweens();
    fillImg->FadeTo(1, 0.1f);
    const Ref<Node> ring = circleImg->node;
    ring->KillTweens();
    circleImg->KillTweens();
    ring->ScaleTo(ringRest, 0.1f);
    circleImg->FadeTo(1, 0.1f);
    Win();
}

} // namespace game
