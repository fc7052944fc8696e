/*
 * Sweeps a finger over three tiles and counts how often each is set off. The field follows the
 * finger on every update, the tiles under it get TriggerFunc, and CheckWin on the field counts the
 * changes. A later sweep can set a tile off again, but the tile changes once, so calls and checks
 * are counted apart.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/sweep/DragTriggerComponent.h"

namespace game {
namespace {

struct SweptPage : Component, SweepField {
    void OnUpdate() override { FollowFinger(); }
    void CheckWin() override { ++checks; }

    int checks = 0;
};

/// A plain trigger that counts how often it is set off.
struct CountedTrigger : DragTriggerComponent {
    // Counting comes on top of the base behaviour, which the tests still need to see isTrigger
    // set.
    void TriggerFunc() override
    {
        ++calls;
        DragTriggerComponent::TriggerFunc();
    }

    int calls = 0;
};

class SweepTest : public ToolkitTest {
protected:
    SweepTest()
    {
        for (int i = 0; i < 3; ++i)
            triggers.push_back(
                AddBox(page, "tile" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200})->Add<CountedTrigger>());
        RunFrames(1);
    }

    std::vector<int> Calls() const
    {
        std::vector<int> calls;
        for (const Ref<CountedTrigger>& trigger : triggers)
            calls.push_back(trigger->calls);
        return calls;
    }

    Ref<SweptPage> field = page->Add<SweptPage>();
    std::vector<Ref<CountedTrigger>> triggers;
};

TEST_F(SweepTest, ATapSetsOffOneTriggerOnceAndASweepEveryOneItCrosses)
{
    finger.Tap({-300, 0});
    EXPECT_EQ(Calls(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(field->checks, 1);
    EXPECT_TRUE(triggers[0]->isTrigger);

    finger.Press({-300, 0});
    // In 30 frames the finger moves 20 units at a time, so it lands several times on each tile 200
    // wide.
    finger.MoveTo({300, 0}, 30);
    finger.Release();
    EXPECT_EQ(Calls(), (std::vector<int>{2, 1, 1}));
    // One check comes from the tap and one from each of the two new tiles; the first tile had
    // already changed.
    EXPECT_EQ(field->checks, 3) << "a plain trigger changes once";

    // A finger that comes on without being held down is no sweep.
    finger.Press({0, 400});
    finger.Release();
    finger.MoveTo({0, 0});
    RunFrames(2);
    EXPECT_EQ(Calls(), (std::vector<int>{2, 1, 1}));
}

TEST_F(SweepTest, NothingGoesOffWhileTheLevelIsPaused)
{
    Levels().PauseLevel();
    finger.Tap({0, 0});
    finger.Drag({-300, 0}, {300, 0}, 30);
    EXPECT_EQ(Calls(), (std::vector<int>{0, 0, 0}));
}

} // namespace
} // namespace game
