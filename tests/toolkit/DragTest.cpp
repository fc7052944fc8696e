/*
 * Checks the drag components, from plain canvas pieces to physics bodies, by comparing where a
 * piece ends with where the finger's path would take it. Finger and anchored positions are in
 * canvas units, while body and world positions are a hundredth of that. Several gestures in a test
 * often build on each other, so the place a piece was left in matters to the next press.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/drag/BodyDrag.h"
#include "toolkit/drag/ChildDragComponent.h"
#include "toolkit/drag/DragComponent.h"
#include "toolkit/drag/DragMaskComponent.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

using DragTest = ToolkitTest;

TEST_F(DragTest, APieceKeepsItsGrabStaysOnScreenAndRestsInAPause)
{
    const Ref<Node> piece = AddBox(page, "piece", {}, {200, 100});
    piece->SetPivot({0, 0});
    piece->Add<DragComponent>();
    finger.Drag({150, 50}, {250, -250});
    EXPECT_THAT(piece->AnchoredPosition(), IsAt(100, -300));
    // The finger travels (-810, -1340), which would take the piece to (-710, -1640). Its y stops
    // at the lower edge, -1560, while -710 is still inside the left edge at -720.
    finger.Drag({110, -210}, {-700, -1550});
    EXPECT_THAT(piece->AnchoredPosition(), IsAt(-710, -1560));
    // Along the bottom, it stops a grip short of the corner where the hint card docks.
    finger.Drag({-650, -1500}, {1400, -1500});
    // Unbounded, x would be -710 + 2050 = 1340.
    EXPECT_THAT(piece->AnchoredPosition(), IsAt(720 - Reach::hintCorner.x - Reach::grip, -1560));

    Levels().PauseLevel();
    finger.Drag({250, -1500}, {0, 0});
    EXPECT_THAT(piece->AnchoredPosition(), IsAt(720 - Reach::hintCorner.x - Reach::grip, -1560));
}

TEST_F(DragTest, APageDragsItsTargetWithinItsOwnBoundsAndFreezesItForOneDrag)
{
    struct Pump : DragCheckComponent {
        void OnCreate() override
        {
            target = AddBox(node, "handle", {}, {100, 100});
            SetBoundary(0, 0, -200, 200);
        }
        void Freeze() { allowDrag = false; }
    };
    const Ref<Pump> pump = page->Add<Pump>();
    pump->Freeze();
    // The finger is beside the handle, which reaches only 50 from the middle, so it is the page
    // that catches the drag. This first drag is the frozen one and moves nothing.
    finger.Drag({400, 0}, {500, 500});
    EXPECT_THAT(page->Find("handle")->AnchoredPosition(), IsAt(0, 0));
    finger.Drag({400, 0}, {500, 500});
    // The finger moved (100, 500). The bounds allow x only 0 and y up to 200.
    EXPECT_THAT(page->Find("handle")->AnchoredPosition(), IsAt(0, 200));
}

TEST_F(DragTest, BodiesFollowTheFinger)
{
    const Ref<Body2D> ball = AddBox(page, "ball", {}, {200, 200})->Add<Body2D>();
    ball->node->Add<SuperDragComponent>()->InFixUpdate = true;
    finger.Press({50, 0});
    finger.MoveTo({300, 500});
    RunSeconds(0.5f);
    // Pressed 50 beside its middle, the ball still centres on the finger at (300, 500) instead of
    // keeping the grab.
    EXPECT_THAT(ball->Position(), IsAt(3, 5));
    finger.Release();
    RunSeconds(0.3f);
    EXPECT_NEAR(ball->Position().y, 1, 0.4);

    const Ref<Body2D> saw = AddBox(page, "saw", {-300, 0}, {200, 200})->Add<Body2D>();
    saw->type = BodyType::Kinematic;
    saw->node->Add<Rigidbody2DDragComponent>();
    finger.Press({-250, 0});
    finger.MoveTo({-250, 500}, 5);
    RunSeconds(0.1f);
    // Unlike the ball, the saw keeps its grab: the finger ends at x = -250 and the saw at -300.
    EXPECT_THAT(saw->Position(), IsAt(-3, 5));
}

// A piece dragged on the canvas that is caught while it falls and let go where nothing pulls it must stay there.
TEST_F(DragTest, ABodyCaughtInItsFallStaysWhereItIsLetGo)
{
    struct Piece : DragComponent {
        void OnBeginDrag(const PointerEvent& event) override
        {
            // The body arrives falling and turning, with a gravity scale of 5. Unless the pick-up
            // stills all this, the second of waiting after the release would carry it off.
            PickUp(*node->Get<Body2D>());
            DragComponent::OnBeginDrag(event);
        }
    };
    const Ref<Body2D> piece = AddBox(page, "piece", {}, {200, 200})->Add<Body2D>();
    piece->node->Add<Piece>();
    piece->gravityScale = 5;
    piece->angularVelocity = 90;
    RunSeconds(0.3f);
    // Body positions times 100 give the finger's canvas units.
    const Vec2 caught = piece->Position() * 100.f;
    finger.Drag(caught, caught + Vec2(0, 100));
    const Vec2 letGo = piece->Position();
    RunSeconds(1);
    EXPECT_THAT(piece->Position(), IsAt(letGo.x, letGo.y));
    EXPECT_EQ(piece->angularVelocity, 0);
}

TEST_F(DragTest, PiecesTurnThenComeLooseAndTheLastOneWins)
{
    const Ref<Node> holder = page->AddChild("parnet");
    const auto level = page->Add<CountsWins<dragbase>>();
    const Ref<Node> first = AddBox(holder, "first", {}, {200, 200});
    first->Add<ChildDragComponent>();
    AddBox(holder, "second", {400, 0}, {200, 200})->Add<ChildDragComponent>();

    // A first short drag only turns the piece, to 330, which is 30 back from 0. It takes the next
    // drag to move it.
    finger.Drag({60, 0}, {85, 0});
    RunSeconds(1);
    EXPECT_NEAR(first->Angle(), 330, 0.1);
    EXPECT_THAT(first->Position(), IsAt(0, 0));

    finger.Press({});
    finger.MoveTo({0, 300});
    EXPECT_THAT(first->Position(), IsAt(0, 3));
    finger.Release();
    RunSeconds(0.6f);
    EXPECT_FALSE(first->IsActive());
    // One piece is still in the holder, so there is no win yet.
    EXPECT_EQ(level->wins, 0);
    finger.Drag({400, 0}, {400, 300});
    RunSeconds(0.6f);
    EXPECT_EQ(level->wins, 1);
}

TEST_F(DragTest, AStripWrapsAndCompletesNearItsPlace)
{
    const Ref<DragMaskComponent> mask = AddBox(page, "mask", {}, {600, 200})->Add<DragMaskComponent>();
    const Ref<Node> strip = AddBox(mask->node, "Item", {400, 0}, {200, 200});
    int completions = 0;
    mask->OnCompleteFunc.Add(mask, [&] { ++completions; });

    finger.Drag({}, {220, 0}, 11);
    // Without wrapping the strip would be at 400 + 220 = 620; it comes back in 900 lower.
    EXPECT_THAT(strip->AnchoredPosition(), IsAt(-280, 0));
    EXPECT_FALSE(mask->IsComplete);
    finger.Drag({}, {260, 0});
    // The drag before took the strip from -280 to -20, near enough to complete. This one follows
    // at once and must neither carry it away nor complete it twice.
    finger.Drag({}, {200, 0});
    RunSeconds(0.6f);
    EXPECT_THAT(strip->AnchoredPosition(), IsAt(0, 0));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace game
