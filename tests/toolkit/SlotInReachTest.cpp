/*
 * Checks how a piece keeps hold of one slot while contacts come and go. Touch reports a contact
 * and whether it takes the piece, Leave reports its end, and Get gives the held slot or nothing.
 * The first slot taken stays held until it reports itself out of reach, its own contact ends or it
 * is destroyed.
 */
#include "toolkit/puzzle/SlotInReach.h"
#include "tests/support/SceneTest.h"

namespace game {
namespace {

using SlotInReachTest = SceneTest;

TEST_F(SlotInReachTest, OnlyTheHeldSlotItselfGivesItUp)
{
    const Ref<Node> near = root->AddChild("near");
    const Ref<Node> other = root->AddChild("other");
    struct Case {
        const char* what;
        std::vector<std::pair<Ref<Node>, bool>> touches;
        Ref<Node> left;
        Ref<Node> held;
    };
    const std::vector<Case> cases{
        {"an overlap that does not take the piece, after the slot", {{near, true}, {other, false}}, {}, near},
        {"the same, before it", {{other, false}, {near, true}}, {}, near},
        {"such an overlap alone", {{other, false}}, {}, {}},
        {"a second slot", {{near, true}, {other, true}}, {}, near},
        {"the slot, never in reach", {{near, false}}, {}, {}},
        {"the slot out of reach", {{near, true}, {near, false}}, {}, {}},
        {"an end of contact with another", {{near, true}}, other, near},
        {"the slot's own end of contact", {{near, true}}, near, {}},
    };
    for (const Case& test : cases) {
        SlotInReach reached;
        for (const auto& [node, takes] : test.touches)
            reached.Touch(node, takes);
        // An empty node means that the case ends no contact.
        if (test.left)
            reached.Leave(test.left);
        EXPECT_EQ(reached.Get(), test.held) << test.what;
    }
}

TEST_F(SlotInReachTest, ASlotThatIsDestroyedIsGone)
{
    const Ref<Node> slot = root->AddChild("slot");
    SlotInReach reached;
    reached.Touch(slot, true);
    slot->DestroyNow();
    EXPECT_FALSE(reached.Get());
    // The destroyed slot was never left, yet it must not count as held, or this second one would
    // be refused.
    reached.Touch(root->AddChild("next"), true);
    EXPECT_EQ(reached.Get()->name, "next");
}

} // namespace
} // namespace game
