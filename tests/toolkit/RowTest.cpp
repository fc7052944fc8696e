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

} // namespace
} // namespace game
