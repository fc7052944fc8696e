/*
 * Drives buttons, sliders, scroll views and layouts with a simulated finger and checks the
 * resulting positions and callbacks. Coordinates have their origin in the middle of the canvas, so
 * most expected numbers follow from the box sizes set up in the test. Frames or seconds must run
 * between a gesture and its check wherever a widget animates or lays itself out later.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/support/PointerTest.h"

namespace engine {
namespace {

using WidgetTest = PointerTest;

TEST_F(WidgetTest, AButtonSinksClicksAndObeysItsGroup)
{
    const Ref<Button> button = AddBox(canvas, "button", {100, 0}, {200, 200})->Add<Button>();
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });
    // The quotient leaves just the scaling that is added for drawing, apart from the node's own
    // transform.
    const auto drawnScale = [&] { return button->node->DrawMatrix()[0][0] / button->node->WorldMatrix()[0][0]; };
    Time::SetScale(0);

    // The button reaches from 0 to 200. Once it is drawn below 0.95 of its size, its right edge is
    // left of 195, yet the release there must still click: hits are judged by the full box. With
    // time standing still, the sinking also has to run on unscaled time.
    finger.Press({195, 0});
    RunFrames(30);
    EXPECT_LT(drawnScale(), 0.95f);
    finger.Release();
    RunFrames(60);
    EXPECT_EQ(drawnScale(), 1);
    EXPECT_EQ(clicks, 1);

    canvas->Add<Group>()->interactable = false;
    finger.Tap({100, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ASliderFollowsItsHandleWithoutAJumpAndTweensBack)
{
    const Ref<Node> track = AddBox(canvas, "track", {}, {1000, 100});
    const Ref<Slider> slider = track->Add<Slider>();
    slider->fill = AddBox(track, "fill", {}, {})->Get<Image>();
    slider->handle = AddBox(track, "handle", {}, {100, 100});
    float heard = 0;
    slider->onValueChanged.Add(slider, [&](float value) { heard = value; });

    // The track runs from -500 to 500, so -300 is 200 of 1000, or 0.2.
    finger.Tap({-300, 0});
    EXPECT_NEAR(heard, 0.2f, 1e-4);
    // The handle is at -300 and is grabbed 40 to its right. That distance is kept, so the finger
    // at 240 puts the handle at 200, and the value is 0.7 with a fill 700 wide. The finger's
    // vertical way does not count.
    finger.Drag({-260, 0}, {240, 300});
    EXPECT_THAT(slider->handle->LocalPosition(), IsAt(200, 0));
    EXPECT_THAT(slider->fill->node->Size(), IsAt(700, 100));
    finger.Drag({200, 0}, {700, 0});
    EXPECT_EQ(heard, 1);

    slider->ValueTo(0, 0.5f);
    RunSeconds(0.6f);
    // Listeners hear a tweened value just as they hear a dragged one.
    EXPECT_EQ(heard, 0);
    EXPECT_THAT(slider->handle->LocalPosition(), IsAt(-500, 0));
}

/// A view 1000 wide on a content 3000 wide, at its start.
class ScrollTest : public PointerTest {
protected:
    ScrollTest()
    {
        const Ref<Node> viewport = AddBox(AddBox(canvas, "view", {}, {1000, 400}), "Viewport", {}, {1000, 400});
        // Centred at 1000, the content has its left edge at -500, level with that of the view.
        AddBox(viewport, "Content", {1000, 0}, {3000, 400});
        view = viewport->Parent()->Add<ScrollView>();
        view->vertical = false;
    }
    // The content is 2000 wider than the view, so this turns the position from 0 to 1 into canvas
    // units.
    float Scrolled() const { return view->ScrollPosition().x * 2000; }

    Ref<ScrollView> view;
};

TEST_F(ScrollTest, FollowsTheFingerAndCoastsOnlyWhenFlung)
{
    finger.Press({300, 0});
    finger.MoveTo({-100, 100});
    // Holding the finger still before letting go uses up the speed, so the content stays where it
    // was dragged: 1000 - 400 = 600.
    RunSeconds(0.5f);
    finger.Release();
    RunSeconds(1);
    EXPECT_THAT(view->content->AnchoredPosition(), IsAt(600, 0));

    // The drag itself brings the position from 400 to 600. The rest of the way to about 1150 is
    // coasting, which must come to a full stop.
    finger.Drag({300, 0}, {100, 0}, 20);
    RunSeconds(4);
    EXPECT_NEAR(Scrolled(), 1150, 100);
    EXPECT_EQ(view->velocity.x, 0);
}

TEST_F(ScrollTest, StretchesBeyondItsEndAndSpringsBack)
{
    finger.Press({-300, 0});
    finger.MoveTo({300, 0});
    // The finger has moved 600 past the start, but the content gives way by less than half of
    // that.
    EXPECT_NEAR(Scrolled(), -250, 50);
    // The offset is worked out from where the press began. The finger is now 100 left of it, so
    // the position is 100, whatever the stretch was in between.
    finger.MoveTo({-400, 0});
    EXPECT_NEAR(Scrolled(), 100, 0.1);
    finger.MoveTo({300, 0});
    finger.Release();
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), 0);

    view->edges = ScrollView::Edges::Clamped;
    finger.Drag({-300, 0}, {300, 0});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollTest, TheWheelAndTweensScrollItAndDisablingStopsOnlyThePlayer)
{
    // The wheel goes to what lies under the pointer, so the pointer is first moved over the view.
    Perform(InputEvent::Move(TestFinger::ToScreen({})));
    Perform(InputEvent::Wheel({0, -2}));
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 2 * view->wheelStep, 1);

    // Disabling takes the view out of the player's hands but not out of the code's: the tween
    // still reaches the end, 1000 - 2000 = -1000, and the drag after it changes nothing.
    view->SetEnabled(false);
    view->ScrollXTo(1, 0.3f);
    RunSeconds(0.4f);
    finger.Drag({}, {300, 0});
    EXPECT_THAT(view->content->AnchoredPosition(), IsAt(-1000, 0));
}

TEST_F(WidgetTest, NestedLayoutsAreValidAtCreationAndFollowChanges)
{
    // Records the size its node has at creation, to show that the layouts have already run by
    // then.
    struct Reader : Component {
        void OnCreate() override { size = node->Size(); }
        Vec2 size;
    };
    // Added inactive, so that nothing is created until the whole tree stands.
    const Ref<Node> list = canvas->AddChild("list", false);
    list->SetSize({500, 0});
    const Ref<Reader> reader = list->Add<Reader>();
    const Ref<ColumnLayout> column = list->Add<ColumnLayout>();
    column->spacing = 10;
    column->padding = {0, 20, 0, 30};
    column->align = {0.5f, 1};
    column->fitHeight = true;
    const Ref<GridLayout> grid = AddBox(list, "grid", {}, {250, 0})->Add<GridLayout>();
    grid->fitHeight = true;
    for (int cell = 0; cell < 3; ++cell)
        AddBox(grid->node, "cell", {}, {});
    const Ref<Node> footer = AddBox(list, "footer", {}, {100, 40});

    list->SetActive(true);
    // Two cells of 100 fit into a row of 250, so three cells make two rows and the grid is 200
    // high. Padding 20 + 30, spacing 10 and the footer's 40 bring the list to 300.
    EXPECT_THAT(reader->size, IsAt(500, 300));
    EXPECT_THAT(grid->node->Child(2)->AnchoredPosition(), IsAt(50, -150));
    EXPECT_THAT(footer->AnchoredPosition(), IsAt(250, -250));

    grid->node->Child(0)->SetActive(false);
    RunFrames(1);
    // With one cell hidden a single row remains. The grid loses 100 in height and the footer moves
    // up by as much.
    EXPECT_THAT(footer->AnchoredPosition(), IsAt(250, -150));
    footer->SetAnchoredPosition({7, 7});
    RunFrames(1);
    // Nothing that the layout depends on has changed, so it does not run again and the position
    // set by hand stays.
    EXPECT_THAT(footer->AnchoredPosition(), IsAt(7, 7));
}

} // namespace
} // namespace engine
