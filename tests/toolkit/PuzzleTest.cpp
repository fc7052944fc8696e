#include "engine/physics2d/Collider2D.h"
#include "tests/support/SceneTest.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace game {
namespace {

struct Board : NormalPuzzlePageTemplate {
    void LevelCheckWin() override {}
};

struct Piece : NormalPuzzlePieceControllerTemplate {
    void OnDown() override {}
    void OnUp(bool) override {}
    void OnOk() override {}
};

/// A free slot named like the piece "b" on the right, and two loose pieces on the left.
class FreeSlotTest : public ToolkitTest {
protected:
    FreeSlotTest()
    {
        page->SetActive(false);
        page->Add<Board>();
        slot = AddTrigger("b", {300, 0});
        a = AddPiece("a", {-300, 300});
        b = AddPiece("b", {-300, -300});
        page->SetActive(true);
    }

    Ref<Node> AddTrigger(std::string name, Vec2 at)
    {
        const Ref<Node> box = AddBox(page, std::move(name), at, {200, 200});
        const Ref<Collider2D> collider = box->Add<Collider2D>();
        collider->box = {200, 200};
        collider->isTrigger = true;
        return box;
    }

    Ref<Piece> AddPiece(std::string name, Vec2 at)
    {
        const Ref<Piece> piece = AddTrigger(std::move(name), at)->Add<Piece>();
        piece->isFixedPositionPuzzle = false;
        piece->hasResilience = false;
        return piece;
    }

    /// Rests before letting go, so that the piece feels what lies under it.
    void Carry(Vec2 from, Vec2 to)
    {
        finger.Press(from);
        finger.MoveTo(to);
        RunSeconds(0.1f);
        finger.Release();
        RunSeconds(0.5f);
    }

    Ref<Node> slot;
    Ref<Piece> a, b;
};

TEST_F(FreeSlotTest, APressFreesTheClaimEvenWhenAnotherPieceLiesOnTop)
{
    Carry({-300, 300}, {300, 0});
    EXPECT_EQ(slot->name, "b_a");
    EXPECT_FALSE(a->isOk);

    // The other piece is refused by the taken slot and is left lying across the first.
    Carry({-300, -300}, {350, 50});
    EXPECT_EQ(slot->name, "b_a");

    finger.Press({250, -50});
    EXPECT_EQ(slot->name, "b");
    finger.MoveTo({-300, 300});
    finger.Release();
    Carry({350, 50}, {300, 0});
    EXPECT_EQ(slot->name, "b_b");
    EXPECT_TRUE(b->isOk);
}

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
        {"a second slot", {{near, true}, {other, true}}, {}, near},
        {"the slot out of reach", {{near, true}, {near, false}}, {}, {}},
        {"an end of contact with another", {{near, true}}, other, near},
        {"the slot's own end of contact", {{near, true}}, near, {}},
    };
    for (const Case& test : cases) {
        SlotInReach reached;
        for (const auto& [node, takes] : test.touches)
            reached.Touch(node, takes);
        if (test.left)
            reached.Leave(test.left);
        EXPECT_EQ(reached.Get(), test.held) << test.what;
    }
}

} // namespace
} // namespace game
