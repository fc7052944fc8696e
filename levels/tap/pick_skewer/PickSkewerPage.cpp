/*
 * A tapped skewer looks through its upList. While any skewer listed there is still in the heap,
 * the tapped one wobbles together with those above it; otherwise it is marked isOk, lifted and
 * flown off. After the lift the page goes through its children and wins if no skewer is left
 * unmarked.
 */
#include "levels/tap/pick_skewer/PickSkewerPage.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float liftSeconds = 0.3f;
constexpr float liftScale = 1.5f;
constexpr float flySeconds = 0.5f;
/// Above everything else of the level while it is carried off.
constexpr int liftedOrder = 500;

} // namespace

REGISTER_COMPONENT(PickSkewerPage);
REGISTER_COMPONENT(PickSkewerController);

void PickSkewerPage::CheckWin()
{
    for (Ref<Node> child : node->Children())
        if (const Ref<PickSkewerController> skewer = child->Get<PickSkewerController>(); skewer && !skewer->isOk)
            return;
    Win();
}

void PickSkewerController::Describe(Fields& fields)
{
    fields("upList", upList);
}

void PickSkewerController::OnCreate()
{
    page = node->GetAbove<PickSkewerPage>();
    uIDepth = UIDepth::Of(node);
}

void PickSkewerController::OnPointerDown(const PointerEvent&)
{
    if (!isOk)
        ClickCheck();
}

void PickSkewerController::ClickCheck()
{
    // An empty list counts as free, so a skewer with nothing across it comes out at the first tap.
    if (std::ranges::any_of(upList, [](const Ref<PickSkewerController>& up) { return !up->isOk; })) {
        Vibrate(15, 0, 0.8f, 0.2f);
        Shake();
    } else {
        MoveToOk();
    }
}

void PickSkewerController::Shake()
{
    if (isOk)
        return;
    Audio().PlayEFF("yaqianda");
    node->KillTweens();
    node->ShakeRotation(0.1f, {.strength = {0, 0, 3}, .vibrato = 80, .randomness = 90});
    // The wobble climbs the heap: with B on A and C on B, a tap on A shakes all three. The lists
    // must never lead back to the same skewer, or this would not end.
    for (const Ref<PickSkewerController>& up : upList)
        if (!up->isOk)
            up->Shake();
}

void PickSkewerController::MoveToOk()
{
    Audio().PlayEFF("yaqianda");
    Vibrate(15, 0, 0.8f, 0.8f);
    // Set before the animation, so the skewers below are freed at once and a second tap does
    // nothing.
    isOk = true;
    uIDepth->SetOrder(SortingLayer::GameUI, liftedOrder);
    node->KillTweens();
    node->ScaleTo(liftScale, liftSeconds);
    node->RotateTo(Vec3{}, liftSeconds, Space::Local);
    node->MoveTo(Vec2{}, liftSeconds, Space::Anchored).OnComplete(this, [this] {
        page->CheckWin();
        Audio().PlayEFF("so");
        node->MoveYTo(Screen::height / 2 + node->Size().y, flySeconds, Space::Anchored);
    });
}

} // namespace game
