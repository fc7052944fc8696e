/*
 * Tests which collider gets a press when pictures, buttons and other colliders compete for it, and
 * what follows while the finger is held. The tests lay out boxes, move a simulated finger over
 * them and compare the counts kept by small handler components.
 */
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Time.h"
#include "tests/support/PointerTest.h"

namespace engine {
namespace {

struct Counter : Component, ColliderPointerHandler {
    void OnColliderPress(const PointerEvent&) override { ++presses; }
    void OnColliderDrag(const PointerEvent&) override { ++drags; }
    void OnColliderRelease(const PointerEvent&) override { ++releases; }

    int presses = 0, drags = 0, releases = 0;
};

class ColliderPointerTest : public PointerTest {
protected:
    // The collider takes its size from the box. Taps at x 50, 100 and 150 land on it, and one at
    // -50 misses.
    Ref<Node> AddTrigger()
    {
        const Ref<Node> node = AddBox(canvas, "trigger", {100, 0}, {200, 200});
        const Ref<Collider2D> collider = node->Add<Collider2D>();
        collider->box = node->Size();
        collider->isTrigger = true;
        return node;
    }
};

TEST_F(ColliderPointerTest, EveryHeldFrameReachesThePressedColliderEvenInAPauseAndUnderAPicture)
{
    const Ref<Counter> piece = AddTrigger()->Add<Counter>();
    AddBox(canvas, "cover", {}, {1000, 1000});
    Time::SetScale(0);
    finger.Tap({-50, 0});
    finger.Press({50, 0});
    RunFrames(3);
    finger.MoveTo({600, 600}, 2);
    finger.Release();
    // The tap at -50 adds nothing. The five drags are the three still frames and the two of the
    // move, which ends far outside the box, so the pressed collider keeps the finger until the
    // release.
    EXPECT_EQ(std::tie(piece->presses, piece->drags, piece->releases), std::tuple(1, 5, 1));

    // The trigger is not inside the cover, so the confined input no longer reaches it.
    Input::ConfineTo(canvas->Find("cover"));
    finger.Tap({50, 0});
    EXPECT_EQ(piece->presses, 1);
}

struct Taps : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    int presses = 0;
};

TEST_F(ColliderPointerTest, AButtonOnAHigherLayerTakesThePressAndAPlainPictureDoesNot)
{
    const Ref<Counter> piece = AddTrigger()->Add<Counter>();
    const Ref<Node> panel = root->AddChild("panel");
    panel->Add<Canvas>()->layer = SortingLayer::GlobalUI;
    const Ref<Taps> button = AddBox(panel, "button", {50, 0}, {60, 60})->Add<Taps>();
    // Placed behind the button. The second tap meets only this picture on the panel, which has no
    // handler, and goes through to the collider.
    AddBox(panel, "backdrop", {}, {1000, 1000})->SetSiblingIndex(0);
    finger.Tap({50, 0});
    finger.Tap({150, 0});
    EXPECT_EQ(std::tie(button->presses, piece->presses), std::tuple(1, 1));
}

TEST_F(ColliderPointerTest, TheNearestWinsAndAmongEqualsTheHandlerDrawnInFront)
{
    const Ref<Counter> raised = AddTrigger()->Add<Counter>();
    const Ref<Counter> plain = AddTrigger()->Add<Counter>();
    // Added last but without a handler, so at equal depth it must not take the tap from the two
    // that have one.
    const Ref<Node> slot = AddTrigger();
    raised->node->Add<Sorting>()->order = 5;
    finger.Tap({100, 0});
    EXPECT_EQ(std::tie(raised->presses, plain->presses), std::tuple(1, 0));

    // Nearness beats drawing order: plain now wins in spite of the 5 on raised.
    plain->node->SetZ(-1, Space::Local);
    finger.Tap({100, 0});
    // Once it is nearest, the slot stops the tap although it has no handler, so neither count
    // rises.
    slot->SetZ(-2, Space::Local);
    finger.Tap({100, 0});
    EXPECT_EQ(std::tie(raised->presses, plain->presses), std::tuple(1, 1));
}

TEST_F(ColliderPointerTest, AColliderInSpaceIsPressedOnItsSurfaceAndPassesThePressToItsBody)
{
    const Ref<Counter> flat = AddTrigger()->Add<Counter>();
    const Ref<Counter> solid = root->AddChild("jar")->Add<Counter>();
    solid->node->Add<Body3D>()->type = BodyType::Kinematic;
    // The collider sits on a child while the counter sits beside the body on the parent, so the
    // press has to be passed up.
    solid->node->AddChild("glass")->Add<Collider3D>()->sphere = 0.5f;
    // The centre lies behind the flat box, but with a radius of 0.5 the surface comes forward to
    // -0.3. The first tap meets the sphere there; the second passes beside it and lands on the
    // box.
    solid->node->SetZ(0.2f);
    finger.Tap({10, 0});
    finger.Tap({70, 0});
    EXPECT_EQ(std::tie(solid->presses, flat->presses), std::tuple(1, 1));
}

} // namespace
} // namespace engine
