#include "engine/physics2d/Collider2D.h"
#include "tests/support/SceneTest.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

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

} // namespace
} // namespace game
