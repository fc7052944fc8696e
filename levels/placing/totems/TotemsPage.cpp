/*
 * Keeps a column of blocks stacked edge to edge while one is lifted out and put back. A press
 * takes the block out of the page's list and a release adds it again; both sort the list and send
 * each remaining block to its place. The name in currentDrag lets one block at a time answer. The
 * win is checked after each sort, from the order of the list and not from where the tweens have
 * got to.
 */
#include "levels/placing/totems/TotemsPage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int blockCount = 6;
constexpr int heldOrder = 10;
constexpr int restingOrder = 1;
constexpr float heldScale = 1.1f;
constexpr float turnSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(TotemsPage);
REGISTER_COMPONENT(TotemsBlockController);

void TotemsPage::OnCreate()
{
    totems.axis = RowAxis::BottomToTop;
    // Each child must carry the controller, since SortTotems dereferences every item. The order
    // here does not matter, as OnStart sorts.
    for (const Ref<Node>& child : node->Find("totemNode")->Children())
        totems.items.push_back(child->Get<TotemsBlockController>());
}

void TotemsPage::OnStart()
{
    SortTotems(false);
}

void TotemsPage::StartMoveBlock(int index)
{
    // An index out of range, such as -1, removes nothing, but the column is still sorted.
    if (index >= 0 && index < static_cast<int>(totems.items.size()))
        totems.items.erase(totems.items.begin() + index);
    SortTotems(false);
}

void TotemsPage::StopMoveBlock(const Ref<TotemsBlockController>& block)
{
    // Keeps a block that is still in the column from being listed twice.
    if (std::ranges::find(totems.items, block) == totems.items.end())
        totems.items.push_back(block);
    UIDepth::Of(block->node)->SetOrder(SortingLayer::GameUI, restingOrder);
    SortTotems(true);
}

void TotemsPage::SortTotems(bool needJump)
{
    totems.Sort();
    // Edge to edge up from the foot, every block on the middle line; the lowest that must rise slides up, and
    // the ones above it hop over.
    float y = startPos;
    bool hasRisen = false;
    const int count = static_cast<int>(totems.items.size());
    for (int i = 0; i < count; ++i) {
        TotemsBlockController& block = *totems.items[i];
        // Compared with where the block stands now, before MoveTo starts its tween.
        const bool rises = needJump && block.node->AnchoredPosition().y < y;
        // hasRisen is updated only after this, so the first block to rise slides and later ones
        // hop.
        block.MoveTo(y, rises && hasRisen);
        hasRisen = hasRisen || rises;
        // Half of each neighbour's height: with blocks 200 and 300 high, the second stands at -930
        // + 100 + 150 = -680.
        if (i + 1 < count)
            y += block.node->Size().y / 2 + totems.items[i + 1]->node->Size().y / 2;
    }
    CheckWin();
}

void TotemsPage::CheckWin()
{
    // While a block is held the column is one short, so nothing can be won.
    if (static_cast<int>(totems.items.size()) < blockCount)
        return;
    // The foot block must be named "1" and the top one "6".
    for (int i = 0; i < blockCount; ++i)
        if (totems.items[i]->node->name != std::to_string(i + 1))
            return;
    Win();
}

void TotemsBlockController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<TotemsPage>();
}

void TotemsBlockController::MoveTo(float y, bool hops)
{
    // Stops an earlier slide or hop, which would pull towards an outdated place.
    node->KillTweens();
    node->ScaleTo(1, turnSeconds);
    node->RotateTo(0, turnSeconds, Space::Local);
    if (!hops) {
        node->MoveTo(Vec2(0, y), slideSeconds, Space::Anchored);
        return;
    }
    const float height = static_cast<float>(Random::Int(300, 450));
    node->JumpTo(Vec2(0, y), height, 1, 0.5f, Space::Anchored);
    // The tilt takes 0.3 seconds and the return 0.2, together the 0.5 given to the jump.
    node->RotateTo(static_cast<float>(Random::Int(-10, 10)), 0.3f, Space::Local).OnComplete(this, [this] {
        node->RotateTo(0, 0.2f, Space::Local);
    });
}

bool TotemsBlockController::IsFree() const
{
    // The held block passes by its own name, so that its drags and release still get through.
    return !page->IsWin && (page->currentDrag.empty() || page->currentDrag == node->name);
}

void TotemsBlockController::OnPointerDown(const PointerEvent& event)
{
    // IsFree lets the held block pass, so IsHeld is needed to turn away a second press on it.
    if (!IsFree() || IsGameLevelPaused() || IsHeld())
        return;
    page->currentDrag = node->name;
    Grab(event, heldOrder, "mutounaqi");
    node->ScaleTo(heldScale, turnSeconds);
    node->RotateTo(static_cast<float>(Random::Int(-10, 10)), turnSeconds, Space::Local);
    const auto& column = page->totems.items;
    const auto at = std::ranges::find(column, Ref<TotemsBlockController>(this));
    // Passes -1 when the block is not in the column.
    page->StartMoveBlock(at == column.end() ? -1 : static_cast<int>(at - column.begin()));
}

void TotemsBlockController::OnDrag(const PointerEvent& event)
{
    if (!IsFree() || IsGameLevelPaused() || !Follow(event, {0, 1}))
        return;
    Reach::Keep(node);
}

void TotemsBlockController::OnPointerUp(const PointerEvent& event)
{
    if (!IsFree() || !Drop(event, restingOrder, "", "mutoudong"))
        return;
    // Cleared before the sort, so the page holds no block by the time a win is checked.
    page->currentDrag.clear();
    page->StopMoveBlock(this);
}

} // namespace game
