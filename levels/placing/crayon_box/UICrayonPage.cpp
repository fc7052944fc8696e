/*
 * Turns drags on loose crayons into a sorted row inside a box. A crayon joins the page's list once
 * a drag has carried it above entryY, and from then on it is clamped to the box. Letting it go
 * there calls SortAllCrayon, which ranks the row again, slides the crayons to their places and
 * then tests their order for the win. The pointer handlers do nothing once the page's IsWin is
 * set.
 */
#include "levels/placing/crayon_box/UICrayonPage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The crayon height for which a slot puts the crayon's foot on the floor of the box.
constexpr float slotHeight = 1073;
/// The width that a crayon is reckoned to take when the row is centred.
constexpr float nominalWidth = 203;
constexpr int crayonCount = 6;
constexpr float entryY = 500;
constexpr float liftRange = 500;
constexpr float margin = 20;
constexpr int inBoxOrder = 100;
constexpr int heldInBoxOrder = 130;
constexpr int mostTilt = 30;

} // namespace

REGISTER_COMPONENT(UICrayonPage);
REGISTER_COMPONENT(CrayonController);

void UICrayonPage::OnCreate()
{
    const Ref<Node> front = node->Find("Front");
    // Half the difference in height puts the crayon's foot on the front's lower edge: with a front
    // 873 high, yPos lies 100 above the front's middle.
    yPos = front->AnchoredPosition().y + (slotHeight - front->Size().y) / 2;
    crayons.byChangedRank = false;
}

void UICrayonPage::AddToList(const Ref<CrayonController>& crayon)
{
    if (std::ranges::find(crayons.items, crayon) == crayons.items.end())
        crayons.items.push_back(crayon);
}

void UICrayonPage::SortAllCrayon()
{
    if (crayons.items.empty() || IsWin)
        return;
    // Every crayon of the box slides, the held ones too.
    const float left = -static_cast<float>(crayons.items.size()) * nominalWidth / 2;
    // Each place adds up the real widths of the crayons to its left, so they stand edge to edge;
    // just the start uses nominalWidth, -609 for six crayons.
    crayons.Resort(Row<CrayonController>::IsHeld(), [&](int index, CrayonController& crayon) {
        float x = left;
        for (int i = 0; i < index; ++i)
            x += crayons.items[i]->node->Size().x;
        return Vec2(x + crayon.node->Size().x / 2, yPos);
    });
    CheckWin();
}

void UICrayonPage::CheckWin()
{
    if (crayons.items.size() != crayonCount)
        return;
    // The first digit of a name is the wanted place: items[0] must begin with 1 and items[5] with
    // 6.
    for (int i = 0; i < crayonCount; ++i)
        if (!crayons.items[i]->node->name.starts_with(std::to_string(i + 1)))
            return;
    Audio().PlayEFF("ding");
    Win();
}

void CrayonController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<UICrayonPage>();
    shiftBuzz.reset();
    looseOrder = uIDepth->order;
    const Ref<Node> front = page->node->Find("Front");
    const Vec2 size = node->Size();
    // For a front 1200 wide and a crayon 200 wide this gives 600 - 100 - 20 = 480 to either side.
    xLimit = front->Size().x / 2 - size.x / 2 - margin;
    minY = front->AnchoredPosition().y + (size.y - front->Size().y) / 2;
    maxY = minY + liftRange;
}

void CrayonController::OnSlotTaken()
{
    node->RotateTo(0, 0.1f, Space::Local);
}

void CrayonController::OnSlid()
{
    Audio().CheckEff("gunfangxia");
    Vibrate(18, 0, 1, 1);
}

void CrayonController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Grab(event, isIn ? heldInBoxOrder : looseOrder, "gunnaqi");
    node->RotateTo(0, 0.2f, Space::Local);
    canSFX = true;
}

void CrayonController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // Tested before Follow, so on the place that the previous step left. Nothing here sets isIn
    // back, so the clamp below holds the crayon in the box for good.
    if (!isIn && node->AnchoredPosition().y > entryY) {
        page->AddToList(this);
        isIn = true;
        uIDepth->SetOrder(SortingLayer::GameUI, inBoxOrder);
    }
    if (!Follow(event))
        return;
    const Vec2 at = node->AnchoredPosition();
    if (isIn)
        node->SetAnchoredPosition(
            Reach::Nearest(node, {std::clamp(at.x, -xLimit, xLimit), std::clamp(at.y, minY, maxY)}, Space::Anchored));
    else
        Reach::Keep(node);
    if (canSFX) {
        canSFX = false;
        Audio().PlayEFF("gunyidong");
    }
}

void CrayonController::OnPointerUp(const PointerEvent& event)
{
    if (page->IsWin || !Drop(event, isIn ? inBoxOrder : looseOrder, "", "", {15, 0, 0.8f, 0.4f}))
        return;
    if (isIn)
        page->SortAllCrayon();
    else {
        // The turn to upright begun by the press may still be running and would fight the new
        // tilt.
        node->KillTweens();
        node->RotateTo(static_cast<float>(Random::Int(-mostTilt, mostTilt)), 0.2f, Space::Local);
    }
}

} // namespace game
