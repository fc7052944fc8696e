/*
 * Drags a puzzle chip between two trigger slots and checks where it sits, which node is its parent
 * and whether it counts. The fixture puts the loose chip at the bottom and both slots at the top,
 * so each test starts with the chip unseated. Waits after a gesture give the chip time to settle
 * before it is checked.
 */
#include "engine/physics2d/Collider2D.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/chips/PuzzleChipComponent.h"

namespace game {
namespace {

class ChipTest : public ToolkitTest {
protected:
    ChipTest()
    {
        level = page->Add<CountsWins<puzzlebase>>();
        loose = page->AddChild("chipNode");
        // The chip "key" counts in "key_" alone; in "spare" it can sit but does not win.
        AddSlot("key_", {0, 600});
        AddSlot("spare", {600, 600})->tag = "puzzlechip";
        key = AddBox(loose, "key", {0, -600}, {150, 150})->Add<PuzzleChipComponent>();
        key->node->Add<Collider2D>()->box = {150, 150};
        RunFrames(2);
    }

    Ref<Node> AddSlot(std::string name, Vec2 at)
    {
        const Ref<Node> slot = AddBox(page, std::move(name), at, {150, 150});
        const Ref<Collider2D> trigger = slot->Add<Collider2D>();
        trigger->box = {150, 150};
        trigger->isTrigger = true;
        return slot;
    }

    Ref<CountsWins<puzzlebase>> level;
    Ref<Node> loose;
    Ref<PuzzleChipComponent> key;
};

TEST_F(ChipTest, AChipJumpsIntoASlotMidDragHoldsThereAndCountsOnlyInItsOwn)
{
    // Read before the press, because grabbing the chip takes the next value of this shared
    // counter.
    const int firstOrder = PuzzleChipComponent::maxOrder + 1;
    finger.Press({0, -600});
    // The finger stops 100 below the slot's middle. A chip that merely followed it would be at
    // (600, 500), so (600, 600) shows the jump.
    finger.MoveTo({600, 500}, 20);
    RunSeconds(0.3f);
    EXPECT_THAT(key->node->AnchoredPosition(), IsAt(600, 600));
    EXPECT_EQ(key->uidepth->order, firstOrder);
    finger.Release();
    RunSeconds(0.3f);
    EXPECT_EQ(key->node->Parent()->name, "spare");
    EXPECT_FALSE(key->isOk);
    EXPECT_EQ(key->uidepth->order, 140);
    EXPECT_EQ(level->wins, 0);

    // Less than the tearing distance leaves it where it sits, though no longer in the slot.
    finger.Drag({600, 600}, {600, 450});
    RunSeconds(0.3f);
    EXPECT_EQ(key->node->Parent(), loose);
    EXPECT_THAT(key->node->AnchoredPosition(), IsAt(600, 600));

    finger.Press({600, 600});
    // The way round by (0, 300) takes the chip far enough from "spare" to tear it loose before it
    // enters the other slot.
    finger.MoveTo({0, 300}, 20);
    finger.MoveTo({0, 600}, 20);
    finger.Release();
    RunSeconds(0.3f);
    EXPECT_EQ(key->node->Parent()->name, "key_");
    EXPECT_TRUE(key->isOk);
    EXPECT_GT(level->wins, 0);
    EXPECT_EQ(key->uidepth->order, 140);
}

TEST_F(ChipTest, AChipSeatedWhileThePointerIsInTheCornerStillTearsLooseFromItsSlot)
{
    // The test depends on this: seating records the pointer's place, here all zeros, and that must
    // not be taken for having no slot.
    ASSERT_EQ(Input::Position(), Vec2(0, 0));
    // Carried in by a tween, with no finger down.
    key->node->MoveTo(page->Find("key_")->Position(), 0.2f);
    RunSeconds(0.3f);
    ASSERT_TRUE(key->isOk);
    EXPECT_EQ(key->TriggerPos, Vec2(0, 0));

    finger.Press({0, 600});
    // About 566 units, well past the tearing distance, which the 150 of the test above does not
    // reach.
    finger.MoveTo({-400, 200}, 20);
    finger.Release();
    RunSeconds(0.3f);
    EXPECT_FALSE(key->isOk);
    EXPECT_EQ(key->node->Parent(), loose);
}

TEST_F(ChipTest, AChipLetGoInAPauseLeavesTheSlotThatItWasTornFrom)
{
    finger.Drag({0, -600}, {0, 600});
    RunSeconds(0.3f);
    ASSERT_EQ(key->node->Parent()->name, "key_");

    // The pause panel opens under a finger that has torn the chip loose, and the finger lets go on it.
    finger.Press({0, 600});
    finger.MoveTo({-500, 0}, 20);
    Levels().PauseLevel();
    finger.Release();
    RunSeconds(0.3f);
    Levels().ResumeLevel();
    // The parent, the flag and the slot's children are checked separately, since a chip could
    // leave one of them behind.
    EXPECT_EQ(key->node->Parent(), loose);
    EXPECT_FALSE(key->isOk);
    EXPECT_EQ(page->Find("key_")->ChildCount(), 0);
}

} // namespace
} // namespace game
