/*
 * Lets lids trade cups when one is dropped on another. A press claims the page's currentObj, and
 * drag and release act only for the lid that holds it. The release swaps cups with the lids found
 * under the pointer, sends them to their new places and has the page check for the win. That check
 * reads currentCup and not positions, so it need not wait for the slides.
 */
#include "levels/placing/cup_cover/CupCoverPage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Where a lid sits from the pivot of its cup: a little left, over the bowl rather than the handle.
constexpr Vec2 overCup{-30, 255};
constexpr float slideSeconds = 0.3f;
constexpr int heldOrder = 20;
constexpr int restingOrder = 10;
constexpr std::string_view coverPrefix = "Cover";

/// The last two characters of a name, which pair a lid with its cup.
std::string_view Pairing(const std::string& name)
{
    // "CoverFi" and "CupFi" both give "Fi". A shorter name is taken whole, since size - 2 would
    // wrap round. The view points into the name, which must outlive it.
    return std::string_view(name).substr(name.size() < 2 ? 0 : name.size() - 2);
}

} // namespace

REGISTER_COMPONENT(CupCoverPage);
REGISTER_COMPONENT(CupCoverController);

void CupCoverPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<CupCoverController> cover = child->Get<CupCoverController>())
            controllers.push_back(cover);
}

void CupCoverPage::CheckWin()
{
    for (const Ref<CupCoverController>& cover : controllers)
        if (!cover->currentCup || Pairing(cover->node->name) != Pairing(cover->currentCup->name))
            return;
    Win();
}

void CupCoverController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("currentCup", currentCup);
}

void CupCoverController::OnCreate()
{
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<CupCoverPage>();
}

void CupCoverController::OnStart()
{
    ResetAnchorPos(false);
}

void CupCoverController::ResetAnchorPos(bool needAnim)
{
    if (!currentCup)
        return;
    // A cup at {100, 0} puts its lid at {70, 255}; the sum holds only if lid and cup are anchored
    // in the same frame.
    const Vec2 place = currentCup->AnchoredPosition() + overCup;
    if (needAnim)
        node->MoveTo(place, slideSeconds, Space::Anchored);
    else
        node->SetAnchoredPosition(place);
}

void CupCoverController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentObj || page->IsWin || IsGameLevelPaused())
        return;
    page->currentObj = this;
    // A slide still running from the last drop would pull the lid away from the finger.
    node->KillTweens();
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    // So that the lid under it is found on release.
    node->Get<Image>()->catchesPointer = false;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("bolidingling");
}

void CupCoverController::OnDrag(const PointerEvent& event)
{
    if (page->currentObj != Ref<CupCoverController>(this) || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void CupCoverController::OnPointerUp(const PointerEvent& event)
{
    if (page->currentObj != Ref<CupCoverController>(this) || page->IsWin)
        return;
    // Cleared even while the level is paused; left set, it would block every later press.
    page->currentObj = {};
    // Where lids overlap, the cups pass from lid to lid.
    for (const Ref<Graphic>& hit : GraphicsAt(event.position)) {
        if (!hit->node->name.starts_with(coverPrefix))
            continue;
        const Ref<CupCoverController> other = hit->node->Get<CupCoverController>();
        if (!other || other == Ref<CupCoverController>(this))
            continue;
        // If lid A with cup a is dropped over B and C, found in that order, A takes b and B gets
        // a, then A takes c and C gets b.
        std::swap(currentCup, other->currentCup);
        other->ResetAnchorPos(true);
    }
    ResetAnchorPos(true);
    uIDepth->SetOrder(SortingLayer::GameUI, restingOrder);
    node->Get<Image>()->catchesPointer = true;
    page->CheckWin();
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("bolideng");
}

} // namespace game
