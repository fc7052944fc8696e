/*
 * Sprouts the leaves of a Spine tree, lets the finger tear them off, and wins after the last is
 * gone and the first flower has opened. Events in the "star" animation start the growth; those in
 * the looping "idle" queued behind it sway the leaves still attached. A leaf moves with the finger
 * through DragComponent only once torn, and on release asks the page to check for the win before
 * it sinks. The plucked flag, set at the tear, is what the sway and the win check go by.
 */
#include "levels/cut/pick_leaves/UIPickLeavesPage.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

// Ten sounds 0.2 seconds apart last two seconds at most; the end of "star" cuts them short if it
// comes sooner.
constexpr int growingSoundCount = 10;
constexpr float growingSoundEvery = 0.2f;
constexpr float leafGrowSeconds = 1;
constexpr float swayAngle = -10, swaySeconds = 2;
/// Pixels of pull from where the drag began before a leaf tears off.
constexpr float tearDistance = 100;
constexpr Shake crownShake{.strength = Vec3(1), .vibrato = 20, .randomness = 90, .fadeOut = true};
constexpr float shakeSeconds = 0.5f;
constexpr float budGrowSeconds = 0.5f;
constexpr float spinSeconds = 8, sinkSeconds = 10;
/// A let-go leaf sinks by this share of the screen's height, out of sight.
constexpr float sinkScreens = 0.8f;
constexpr const char* budSuffix = " (1)";

} // namespace

REGISTER_COMPONENT(UIPickLeavesPage);
REGISTER_COMPONENT(Leaves_PickController);

// The page

void UIPickLeavesPage::OnCreate()
{
    spine_leaves = node->Get<Skeleton>("tree/spine_leaves");
    flowers = node->Find("tree/flowers");
}

void UIPickLeavesPage::OnStart()
{
    growingSounds = Start(GrowingSounds());
    spine_leaves->node->SetActive(true);
    const Ref<TrackEntry> star = SpineHelper::PlayAnimation(spine_leaves, 0, "star", false);
    star->onEvent.Add(this, [this](const std::string&) { GrowLeaves(); });
    star->onComplete.Add(this, [this] { growingSounds.Stop(); });
    const Ref<TrackEntry> idle = SpineHelper::AddAnimation(spine_leaves, 0, "idle", true, 0);
    idle->onEvent.Add(this, [this](const std::string& event) { Sway(event); });
}

Routine UIPickLeavesPage::GrowingSounds()
{
    for (int i = 0; i < growingSoundCount; ++i) {
        Audio().PlayEFF("shenzhang" + std::to_string(Random::Int(1, 4)));
        co_await Seconds(growingSoundEvery);
    }
}

void UIPickLeavesPage::GrowLeaves()
{
    for (const Ref<Node>& child : spine_leaves->node->Children()) {
        if (child->ChildCount() > 0)
            continue;
        child->SetActive(true);
        child->SetScale(0);
        child->ScaleTo(1, leafGrowSeconds);
    }
}

void UIPickLeavesPage::Sway(const std::string& event)
{
    // 1 stands for an event that does not concern the sway: "2" gives -10 degrees, "3" gives 0,
    // and a positive result makes the method return.
    const float angle = event == "2" ? swayAngle : event == "3" ? 0 : 1;
    if (angle > 0)
        return;
    for (const Ref<Node>& child : spine_leaves->node->Children()) {
        // A leaf that has come off spins on its own way down.
        if (const Ref<Leaves_PickController> leaf = child->Get<Leaves_PickController>(); leaf && leaf->IsPlucked())
            continue;
        child->RotateTo(Vec3(0, 0, angle), swaySeconds, Space::Local);
    }
}

void UIPickLeavesPage::CheckWin()
{
    for (const Ref<Node>& child : spine_leaves->node->Children())
        if (const Ref<Leaves_PickController> leaf = child->Get<Leaves_PickController>(); leaf && !leaf->IsPlucked())
            return;
    Audio().PlayEFF("kaihua");
    // The win hangs on the first flower alone, so it comes once and not once a flower; with no
    // flower it would not come.
    bool isFirst = true;
    for (const Ref<Node>& flower : flowers->Children()) {
        flower->SetActive(true);
        const Ref<TrackEntry> opening = SpineHelper::PlayAnimation(flower->Get<Skeleton>(), 0, "animation", false);
        if (std::exchange(isFirst, false))
            opening->onComplete.Add(this, [this] { Win(); });
    }
}

// A leaf

Ref<UIPickLeavesPage> Leaves_PickController::page;

void Leaves_PickController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIPickLeavesPage>();
}

void Leaves_PickController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    startAnchorPos = event.position;
    // Caught again on its way down, it stops falling.
    if (isOk)
        node->KillTweens();
    DragComponent::OnBeginDrag(event);
}

void Leaves_PickController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // Measured straight from the drag's start: a pull of 60 across and 80 up is exactly 100 and
    // holds, a little more tears. The event that tears does not move the leaf; the next one does.
    if (isOk)
        DragComponent::OnDrag(event);
    else if (Distance(event.position, startAnchorPos) > tearDistance)
        Pluck();
}

void Leaves_PickController::Pluck()
{
    isOk = true;
    Vibrate(20, 0, 0.8f, 1);
    Audio().PlayEFF("zhaishuyeka");
    node->Parent()->ShakeRotation(shakeSeconds, crownShake);
    if (const Ref<Node> bud = node->Parent()->Find(node->name + budSuffix)) {
        bud->SetActive(true);
        bud->SetScale(0);
        bud->ScaleTo(1, budGrowSeconds);
    }
}

void Leaves_PickController::OnEndDrag(const PointerEvent& event)
{
    DragComponent::OnEndDrag(event);
    if (!isOk)
        return;
    if (!page)
        page = node->GetAbove<UIPickLeavesPage>();
    page->CheckWin();
    // Ends a sway begun before the tear, which would otherwise turn the leaf against its spin.
    node->KillTweens();
    node->RotateTo(Vec3(0, 0, 180), spinSeconds, Space::Local);
    // The difference of two world heights is a length, whatever the camera's own height: on a
    // screen 1000 high, what 800 pixels span.
    const float sink = Camera::Main()->ScreenToWorld(Vec2(0, Screen::height * sinkScreens)).y -
                       Camera::Main()->ScreenToWorld(Vec2(0)).y;
    // Gone once it has sunk wholly out of sight, even before the sinking ends.
    node->MoveYTo(node->Position().y - sink, sinkSeconds)
        .OnUpdate(this,
                  [this] {
                      const Vec2 top =
                          Camera::Main()->WorldToScreen(Vec3(node->WorldRect().Centre().x, node->WorldRect().max.y, 0));
                      // Screen y runs up from the bottom edge, so a negative top means that
                      // nothing of the leaf shows.
                      if (top.y < 0)
                          node->SetActive(false);
                  })
        .OnComplete(this, [this] { node->SetActive(false); });
}

} // namespace game
