#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/rows/RowItem.h"

namespace game {
namespace {

using RowTest = ToolkitTest;

/// A stack that runs from the top down, with slots 200 apart.
struct Stack : Row<RowItem> {
    Stack() { axis = RowAxis::TopToBottom; }
    static Vec2 SlotOf(int index, RowItem&) { return {0, 400 - 200.f * index}; }
};

TEST_F(RowTest, ItemsSlideToTheSlotsOfTheirRanksButTheHeldOneKeepsStill)
{
    Stack stack;
    for (const float y : {-300.f, 500.f, 100.f})
        stack.items.push_back(AddBox(page, "bead", {0, y}, {100, 100})->Add<RowItem>());
    const Ref<RowItem> low = stack.items[0], high = stack.items[1], middle = stack.items[2];
    // The top one has slot 0 by default, and the template gives the middle one slot 1: neither moves.
    middle->sortingNum = 1;
    RunFrames(1);

    stack.StartUp(Stack::SlotOf);
    RunSeconds(0.3f);
    EXPECT_THAT(high->node->AnchoredPosition(), IsAt(0, 500));
    EXPECT_THAT(middle->node->AnchoredPosition(), IsAt(0, 100));
    EXPECT_THAT(low->node->AnchoredPosition(), IsAt(0, 0));
    // Every slot is known after the first sort, also those of the items that kept still.
    EXPECT_THAT(high->currentPos, IsAt(0, 400));
    EXPECT_THAT(middle->currentPos, IsAt(0, 200));

    // The low one is carried to the top: the others make room, and it keeps still until it is let go.
    low->node->SetAnchoredPosition({0, 600});
    stack.Resort(low, Stack::SlotOf);
    RunSeconds(0.3f);
    EXPECT_THAT(high->node->AnchoredPosition(), IsAt(0, 200));
    EXPECT_THAT(middle->node->AnchoredPosition(), IsAt(0, 0));
    EXPECT_THAT(low->node->AnchoredPosition(), IsAt(0, 600));
    EXPECT_EQ(low->sortingNum, 0);
    low->SetSortingNum(low->sortingNum, low->currentPos, true, false, true);
    RunSeconds(0.3f);
    EXPECT_THAT(low->node->AnchoredPosition(), IsAt(0, 400));
}

TEST_F(RowTest, ARowSortedOnReleaseSendsEveryLooseItemToItsSlotAtItsOwnPace)
{
    // Left to right, 200 apart from x -200, with a slower slide than the default.
    Row<RowItem> row;
    row.byChangedRank = false;
    const auto slotOf = [](int index, RowItem&) { return Vec2(-200 + 200.f * index, 0); };
    for (const float x : {300.f, -500.f, 0.f}) {
        row.items.push_back(AddBox(page, "crayon", {x, 100}, {100, 100})->Add<RowItem>());
        row.items.back()->slideSeconds = 0.5f;
    }
    const Ref<RowItem> right = row.items[0], left = row.items[1], middle = row.items[2];
    RunFrames(1);

    // The left one holds slot 0 by default and the middle one is given slot 1, yet both move: no rank is kept.
    middle->sortingNum = 1;
    row.StartUp(slotOf);
    RunSeconds(0.3f);
    EXPECT_GT(left->node->AnchoredPosition().y, 1);
    RunSeconds(0.3f);
    EXPECT_THAT(left->node->AnchoredPosition(), IsAt(-200, 0));
    EXPECT_THAT(middle->node->AnchoredPosition(), IsAt(0, 0));
    EXPECT_THAT(right->node->AnchoredPosition(), IsAt(200, 0));

    // The middle one is held far to the left: it keeps still and the others close up without sharing its rank.
    middle->node->SetAnchoredPosition({-600, 300});
    left->node->SetAnchoredPosition({-100, 50});
    row.Resort([&](const RowItem& item) { return &item == &*middle; }, slotOf);
    RunSeconds(0.6f);
    EXPECT_THAT(middle->node->AnchoredPosition(), IsAt(-600, 300));
    EXPECT_EQ(middle->sortingNum, 0);
    EXPECT_THAT(left->node->AnchoredPosition(), IsAt(0, 0));
    EXPECT_THAT(right->node->AnchoredPosition(), IsAt(200, 0));
}

} // namespace
} // namespace game
