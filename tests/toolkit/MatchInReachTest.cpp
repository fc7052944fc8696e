/*
 * Checks which contact reports give a piece its place and which take it away again. See reports an
 * overlap with two answers, whether the collider matches and whether it is in reach, and Lose
 * reports the end of a contact. Two nodes share a name here, so that a match by name can be told
 * apart from the node that is actually held.
 */
#include "toolkit/puzzle/MatchInReach.h"
#include "tests/support/SceneTest.h"

namespace game {
namespace {

class MatchesInReach : public SceneTest {
protected:
    Ref<Node> own = root->AddChild("Piece3");
    Ref<Node> twin = root->AddChild("Piece3");
    Ref<Node> unrelated = root->AddChild("Mask");
    MatchInReach reach;
};

TEST_F(MatchesInReach, OnlyTheMatchingColliderItselfGivesOrTakesThePlace)
{
    struct Seen {
        Ref<Node> other;
        bool inReach;
    };
    struct Case {
        const char* what;
        std::vector<Seen> step;
        bool isPlaced;
    };
    const std::vector<Case> cases{
        {"an unrelated overlap after the place", {{own, true}, {unrelated, false}}, true},
        {"an unrelated overlap before the place", {{unrelated, false}, {own, true}}, true},
        {"an unrelated overlap alone", {{unrelated, true}}, false},
        {"the place, out of reach", {{own, false}}, false},
        {"the place in reach, then a twin out of reach", {{own, true}, {twin, false}}, true},
        {"the place in reach, and in the next step out of reach", {{own, true}, {own, false}}, false},
    };
    for (const Case& c : cases) {
        // One reach serves the whole table, so a place left by the previous case has to go first.
        reach.Clear();
        for (const Seen& seen : c.step)
            reach.See(seen.other, seen.other->name == "Piece3", seen.inReach);
        EXPECT_EQ(static_cast<bool>(reach), c.isPlaced) << c.what;
    }
}

TEST_F(MatchesInReach, OnlyTheEndOfItsOwnContactOrItsDestructionClearsThePlace)
{
    reach.See(own, true, true);
    reach.Lose(unrelated);
    reach.Lose(twin);
    EXPECT_EQ(reach.Target(), own);
    reach.Lose(own);
    EXPECT_FALSE(reach);

    reach.See(twin, true, true);
    // No Lose follows: the destruction alone must empty the place.
    twin->DestroyNow();
    EXPECT_FALSE(reach);
}

} // namespace
} // namespace game
