/*
 * Attaches ScrewMono to the drill's node, where it turns rightward drags into spin and downward
 * movement. The page waits for the drill's trigger contact, then sets the final height, stops the
 * spin and wins. Both classes drive the same skeleton's timeScale, and once IsWin is set ScrewMono
 * ignores the pointer.
 */
#include "levels/tap/ui_screw/UIScrewPage.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "framework/plugins/IPluginSystem.h"

namespace game {
namespace {

/// Where the drill stands once the screw is home.
constexpr float homeY = -835;
/// The most pixels a frame's stroke counts for.
constexpr float strokeLimit = 100;
constexpr float spinSpeed = 5;
constexpr float soundLingers = 0.2f;

} // namespace

REGISTER_COMPONENT(UIScrewPage);

void UIScrewPage::OnCreate()
{
    spine_screw = node->Find("spine_screw")->Get<Skeleton>();
    spine_screw->node->Add<ScrewMono>();
}

void UIScrewPage::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node != spine_screw->node)
        return;
    Plugins().ShakeScreen(node, 0.5f, 1, 10);
    const Ref<Node> drill = spine_screw->node;
    // Strokes move the drill in jumps and can carry it past the point of contact, so it is put at
    // a fixed height.
    drill->SetAnchoredPosition(Vec2(drill->AnchoredPosition().x, homeY));
    spine_screw->timeScale = 0;
    Audio().PlayEFF("dianzuanjieshu");
    Audio().StopEFF("dianzuanxuanhuan");
    Win();
}

void UIScrewPage::ScrewMono::OnCreate()
{
    sg = node->Get<Skeleton>();
    page = node->Parent()->GetAbove<UIScrewPage>();
}

void UIScrewPage::ScrewMono::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    lastPos = event.position;
    sg->Play("animation", true);
    timer = 0;
}

void UIScrewPage::ScrewMono::OnColliderDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    float d = lastPos.x - event.position.x;
    if (d < 0) {
        sg->timeScale = spinSpeed;
        d = std::clamp(d, -strokeLimit, 0.0f);
        const Vec2 at = node->AnchoredPosition();
        // d is negative here, so y falls: 20 pixels in a frame of 1/60 s lower the drill by about
        // 3.3, and the limit of 100 by about 16.7.
        node->SetAnchoredPosition(Vec2(at.x, at.y + d * 10 * Time::Delta()));
        timer = 0;
        Audio().CheckEff("dianzuanxuanhuan");
        Vibrate(5, 0, 0.6f, 0.5f);
    } else {
        node->KillTweens();
        node->SetAngles(Vec3(0));
        sg->timeScale = 0;
        // The spin stops at once, but the sound is held for 0.2 s, so a brief halt in a stroke
        // doesn't cut it.
        timer += Time::Delta();
        if (timer > soundLingers)
            Audio().StopEFF("dianzuanxuanhuan");
    }
    lastPos = event.position;
}

void UIScrewPage::ScrewMono::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    sg->timeScale = 0;
    Audio().StopEFF("dianzuanxuanhuan");
}

} // namespace game
