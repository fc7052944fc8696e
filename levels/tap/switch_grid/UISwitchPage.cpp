/*
 * Deals each switch a random state and flips it by tap or slide until the whole board agrees. The
 * states live in the page's SwitchDic, keyed by child position; both gestures end in
 * SwitchController::Switch, which plays the sound and animation, stores the new state and has the
 * page check for a win. OnStart must have linked a switch to its page before it can flip.
 */
#include "levels/tap/switch_grid/UISwitchPage.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

const char* const onAnimation = "1";
const char* const offAnimation = "2";
constexpr float pitchStep = 0.1f;

} // namespace

REGISTER_COMPONENT(UISwitchPage);
REGISTER_COMPONENT(SwitchController);

void UISwitchPage::OnCreate()
{
    globalPitch = 1;
    sign = 1;
    globalClosePitch = 1.5f;
    closeSign = -1;
}

void UISwitchPage::OnStart()
{
    SwitchDic.clear();
    const std::vector<Ref<Node>> switches = node->Children();
    for (int i = 0; i < static_cast<int>(switches.size()); ++i) {
        const Ref<Node> child = switches[i];
        child->name = "switch";
        const Ref<SwitchController> controller = child->Get<SwitchController>();
        controller->index = i;
        controller->page = this;
        const bool on = Random::Float() >= 0.5f;
        SwitchDic[i] = on;
        SpineHelper::PlayAnimation(controller->sk_switch, 0, on ? onAnimation : offAnimation, false);
    }
}

void UISwitchPage::CheckWin()
{
    bool anyOn = false;
    bool anyOff = false;
    for (const auto& [place, on] : SwitchDic)
        (on ? anyOn : anyOff) = true;
    // Won when one of the two states is absent, whichever it is.
    if (!(anyOn && anyOff))
        Win();
}

void SwitchController::OnCreate()
{
    sk_switch = node->Get<Skeleton>();
}

void SwitchController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isFirst = true;
    anchorpos = event.position;
}

void SwitchController::OnDrag(const PointerEvent& event)
{
    if (!isFirst || IsGameLevelPaused() || !page)
        return;
    const float dx = event.position.x - anchorpos.x;
    // Moving the anchor with every event makes dx the latest step, not the whole slide, so turning
    // back in mid-drag counts at once.
    anchorpos = event.position;
    const auto state = page->SwitchDic.find(index);
    if (state == page->SwitchDic.end())
        return;
    // Only a step towards the other state flips: right turns on, left turns off.
    if ((!state->second && dx > 0) || (state->second && dx < 0)) {
        // Disarmed so that neither further moves nor a click at the end of this press flips the
        // switch back.
        isFirst = false;
        Switch();
    }
}

void SwitchController::OnPointerClick(const PointerEvent&)
{
    if (!isFirst || IsGameLevelPaused())
        return;
    Switch();
}

void SwitchController::Switch()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    if (!page)
        return;
    // The key is the live sibling index, which matches the one dealt in OnStart only while the
    // children keep their order.
    const auto state = page->SwitchDic.find(node->SiblingIndex());
    if (state == page->SwitchDic.end())
        return;
    const bool wasOn = state->second;
    if (wasOn) {
        Audio().PlayEFF("pingguokaiguan", page->globalClosePitch, 1);
        // The bound is tested on the pitch just played, so the sweep may run up to about a step
        // past 1.5 or 0.8 before it turns round.
        if (page->globalClosePitch > 1.5f)
            page->closeSign = -1;
        else if (page->globalClosePitch < 0.8f)
            page->closeSign = 1;
        page->globalClosePitch += pitchStep * page->closeSign;
    } else {
        Audio().PlayEFF("pingguokaiguan", page->globalPitch, 1);
        if (page->globalPitch > 2)
            page->sign = -1;
        else if (page->globalPitch < 1)
            page->sign = 1;
        page->globalPitch += pitchStep * page->sign;
    }
    SpineHelper::PlayAnimation(sk_switch, 0, wasOn ? offAnimation : onAnimation, false);
    state->second = !wasOn;
    // CheckWin reads the map, so the new state has to be stored before this call.
    page->CheckWin();
}

} // namespace game
