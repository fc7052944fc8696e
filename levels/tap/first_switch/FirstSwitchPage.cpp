/*
 * A press on the off switch goes through OffMono to SwitchOn, which swaps the switch nodes, lights
 * the room and wins. OnCreate prepares this by attaching OffMono with its page and collecting the
 * children tagged "lit", whose colours then change together with the room's picture.
 */
#include "levels/tap/first_switch/FirstSwitchPage.h"

#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float paleSeconds = 0.35f;
/// The bundle of page templates, which start-up has read and the first level no longer needs open.
const std::string pageBundle = "prefabs";

} // namespace

REGISTER_COMPONENT(FirstSwitchPage);

void FirstSwitchPage::OnCreate()
{
    img = node->Get<Image>();
    off = node->Find("off");
    on = node->Find("on");
    off->Add<OffMono>()->page = this;
    for (const Ref<Node>& child : node->Children()) {
        if (child->tag != "lit")
            continue;
        const Ref<Drawable> picture = child->Get<Drawable>();
        // Takes over the room's dark colour, so these pictures match it until LightUp resets them.
        picture->color = img->color;
        litThings.push_back(picture);
    }
}

void FirstSwitchPage::SwitchOn()
{
    on->SetActive(true);
    off->SetActive(false);
    img->color = Color();
    LightUp();
    Audio().PlayEFF("kaiguan");
    Vibrate(15, 0, 1, 1);
    Win();
    Resources().Unload(pageBundle);
}

void FirstSwitchPage::LightUp()
{
    for (const Ref<Drawable>& picture : litThings)
        picture->color = Color();
    const Ref<Node> lamp = node->Find("lamplight");
    lamp->SetActive(true);
    // Starts a little small, and OutBack carries it slightly past full size before it settles at
    // 1.
    lamp->SetScale(0.9f);
    lamp->ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
    for (const char* name : {"moonlight", "nightglow", "zzz", "glow"}) {
        const Ref<Node> dim = node->Find(name);
        // The Animator is optional on these four nodes, but each must exist and have a Drawable to
        // fade.
        if (const Ref<Animator> pulse = dim->Get<Animator>())
            pulse->SetEnabled(false);
        dim->Get<Drawable>()->FadeTo(0, paleSeconds);
    }
    const Ref<Skeleton> cat = node->Get<Skeleton>("cat");
    cat->Play("wake");
    cat->Queue("awake", true);
}

void OffMono::OnColliderPress(const PointerEvent&)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    page->SwitchOn();
}

} // namespace game
