/*
 * Slides each jar's label by the finger's sideways travel, judges it when the finger lifts, and
 * gathers the verdicts until the level is won. A release far from the front reports false to the
 * page at once; a near one locks the jar through isok, runs the paw and label tweens, and reports
 * true when the label arrives. The page holds one verdict per jar and goes over them after each
 * report, so a later report replaces the earlier one.
 */
#include "levels/placing/ui_bottle/UIBottlePage.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// A label let go this near the front is straight.
constexpr float straightWithin = 30;
constexpr float pressSeconds = 0.5f;
constexpr float pawSeconds = 0.5f;
constexpr std::size_t jarCount = 6;

} // namespace

REGISTER_COMPONENT(UIBottlePage);
REGISTER_COMPONENT(BottleController);

void UIBottlePage::OnCreate()
{
    catHand = node->Find("hand");
    catHand->SetActive(false);
}

void UIBottlePage::Check(Ref<BottleController> child, bool ok)
{
    const auto found = std::ranges::find(bottleDic, child, &std::pair<Ref<BottleController>, bool>::first);
    if (found == bottleDic.end())
        bottleDic.emplace_back(child, ok);
    else
        found->second = ok;
    // Only jars let go at least once have an entry, so five straight jars and one never touched
    // leave the size at five and the level goes on.
    if (bottleDic.size() != jarCount)
        return;
    for (const auto& [bottle, straight] : bottleDic)
        if (!straight)
            return;
    Win();
}

void BottleController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIBottlePage>();
    catHandPos = page->node->Find("hand")->Position();
    bottleLabel = node->Find("label");
    completeLabel = node->Parent()->Find("label");
    const float bottleWidth = node->Size().x;
    const float labelWidth = bottleLabel->Size().x;
    // With a jar 200 wide and a label 100 wide, offsetx is 100 + 50 = 150 and maxoffsetx is 100 +
    // 100 = 200.
    offsetx = bottleWidth / 2 + labelWidth / 2;
    maxoffsetx = bottleWidth / 2 + labelWidth;
    completeLabel->SetActive(false);
}

void BottleController::OnBeginDrag(const PointerEvent& event)
{
    if (isok || IsGameLevelPaused())
        return;
    lastpos = event.position;
    Audio().PlayEFF("guanziyidong");
}

void BottleController::OnDrag(const PointerEvent& event)
{
    if (isok || IsGameLevelPaused())
        return;
    if (glm::length(event.position - lastpos) > 1)
        Vibrate(15, 0, 0.7f, 0.2f);
    const float dx = event.position.x - lastpos.x;
    lastpos = event.position;
    // Round the back of the jar: gone past the right, it comes back on the left, and the other way.
    const float x = bottleLabel->LocalPosition().x;
    if (x >= maxoffsetx)
        bottleLabel->SetAnchoredPosition({-offsetx, 0});
    else if (x <= -offsetx)
        bottleLabel->SetAnchoredPosition({maxoffsetx, 0});
    const Vec2 at = bottleLabel->AnchoredPosition();
    bottleLabel->SetAnchoredPosition({at.x + dx, at.y});
}

void BottleController::OnEndDrag(const PointerEvent&)
{
    Audio().StopEFF("guanziyidong");
    if (std::abs(bottleLabel->AnchoredPosition().x) > straightWithin) {
        page->Check(this, false);
        return;
    }
    if (isok)
        return;
    // Set before the tweens start, so that OnBeginDrag and OnDrag leave the label alone while it
    // is being pressed to the front.
    isok = true;
    const Ref<Node> paw = page->catHand;
    paw->SetActive(true);
    paw->MoveTo(completeLabel->Position(), pawSeconds).OnComplete(this, [this, paw] {
        Audio().PlayEFF("tiezhi2");
        completeLabel->SetActive(true);
        paw->MoveTo(catHandPos, pawSeconds);
    });
    bottleLabel->MoveTo(Vec3(0), pressSeconds, Space::Anchored).OnComplete(this, [this] { page->Check(this, true); });
}

} // namespace game
