/*
 * Drives the pointer and keyboard with synthetic events and checks both what node handlers are
 * told and what polling through Input reports. A 200-unit piece lies on a 1000-unit page, and
 * handler components on these or other nodes append the node's name and a word to one shared list.
 * Heard() empties that list, so each expectation covers what came since the last one, and the
 * order of the entries is part of what is checked.
 */
#include "engine/input/InputModule.h"
#include "engine/ui/Image.h"
#include "tests/support/PointerTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The pointer must be set before an event arrives, since Note() writes through it without a check.
// Listen() does this as it adds the component.
struct Listener : Component {
    std::vector<std::string>* heard = nullptr;
    void Note(const char* what) { heard->push_back(node->name + " " + what); }
};

struct Presses : Listener, PressHandler, ClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Drags : Listener, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct Hovers : Listener, HoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class InputTest : public PointerTest {
protected:
    // The fold adds the components in the order of the template arguments and points each at the
    // fixture's list. Returning the node lets a call wrap AddBox().
    template <class... Listeners>
    Ref<Node> Listen(Ref<Node> node)
    {
        ((node->Add<Listeners>()->heard = &heard), ...);
        return node;
    }
    // Leaves an empty list behind, so a second call gives only later entries.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    Ref<Node> page = AddBox(canvas, "page", {}, {1000, 1000});
    Ref<Node> piece = AddBox(page, "piece", {}, {200, 200});
};

TEST_F(InputTest, EventsBubbleToTheNearestEnabledHandler)
{
    Listen<Presses>(page);
    Listen<Presses>(piece);
    // It covers the middle of the piece but has no handler, so the tap lands on it and climbs to
    // the piece. The page, further up, hears nothing.
    AddBox(piece, "decoration", {}, {50, 50});
    finger.Tap({});
    EXPECT_THAT(Heard(), ElementsAre("piece down", "piece up", "piece click"));

    // The finger lifts at 300, outside the piece's 200 units. The piece that took the press still
    // gets the release, but no click.
    finger.Drag({}, {300, 0});
    EXPECT_THAT(Heard(), ElementsAre("piece down", "piece up"));

    // A disabled handler is passed over, so the same tap climbs one node further.
    piece->Get<Presses>()->SetEnabled(false);
    finger.Tap({});
    EXPECT_THAT(Heard(), ElementsAre("page down", "page up", "page click"));
}

TEST_F(InputTest, ADragNeedsMotionAndStaysWithItsNode)
{
    Listen<Presses, Drags>(piece);
    finger.Press({});
    // Five units are too little to begin a drag; the move to 20 is enough. The five idle frames
    // after it add no further "drag".
    finger.MoveTo({5, 0});
    EXPECT_THAT(Heard(), ElementsAre("piece down"));
    finger.MoveTo({20, 0}, 1);
    RunFrames(5);
    EXPECT_THAT(Heard(), ElementsAre("piece begin", "piece drag"));

    // From here the piece has a new parent and no longer catches the pointer, yet the drag under
    // way must still reach it, even far outside its box.
    piece->SetParent(canvas);
    piece->Get<Image>()->catchesPointer = false;
    finger.MoveTo({400, 400}, 1);
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("piece drag", "piece up", "piece end"));
}

TEST_F(InputTest, ADragAboveTakesThePressOverButATrembleDoesNot)
{
    Listen<Drags>(page);
    Listen<Presses>(piece);
    // Twenty units began a drag on the pressed node itself, but here the drag handler is a
    // parent's, so the press holds and ends in a click.
    finger.Drag({}, {20, 0}, 1);
    EXPECT_THAT(Heard(), ElementsAre("piece down", "piece up", "piece click"));
    // Sixty units are still within the piece, so the click is missing because the page took over:
    // the piece gets its "up" right after the page's "begin".
    finger.Drag({}, {60, 0}, 1);
    EXPECT_THAT(Heard(), ElementsAre("piece down", "page begin", "piece up", "page drag", "page end"));
}

TEST_F(InputTest, AHandlerMayDestroyItsNodeOrFail)
{
    struct Destroyer : Component, PressHandler {
        void OnPointerDown(const PointerEvent&) override
        {
            node->DestroyNow();
            // Using an empty Ref makes the handler fail on purpose after its node is gone. One
            // collected error is expected, and neither the node's later handlers nor the page may
            // get the press instead.
            Ref<Node>()->SetActive(false);
        }
    };
    piece->Add<Destroyer>();
    Listen<Presses, Drags>(piece);
    Listen<Presses>(page);
    finger.Drag({}, {50, 0});
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_THAT(Heard(), IsEmpty());
    finger.Tap({});
    EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(InputTest, OnlyAHeldFingerEntersAndExits)
{
    Listen<Hovers>(page);
    Listen<Hovers>(piece);
    // This moves the pointer over both nodes without a press, so nothing is entered.
    Perform(InputEvent::Move(TestFinger::ToScreen({})));
    EXPECT_THAT(Heard(), IsEmpty());
    finger.Drag({}, {300, 0});
    EXPECT_THAT(Heard(), ElementsAre("piece enter", "page enter", "piece exit", "page exit"));
}

TEST_F(InputTest, AGestureSentAtOnceIsSeenStepByStep)
{
    // All four events wait in the queue before a frame runs. The press gets the first frame, both
    // moves share the second, and the release gets the third.
    for (InputEvent event : {InputEvent::Press({10, 10}), InputEvent::Move({20, 20}), InputEvent::Move({-50, 9999}),
                             InputEvent::Release({-50, 9999})})
        Input::Send(event);
    RunFrames(1);
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());
    EXPECT_THAT(Input::Position(), IsAt(10, 10));
    RunFrames(1);
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Moved);
    // The last move to (-50, 9999) is held to the screen's edges, giving (0, 3120).
    EXPECT_THAT(Input::Position(), IsAt(0, 3120));
    EXPECT_THAT(Input::WorldPosition(), IsAt(-7.2f, 15.6f));
    RunFrames(1);
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
    RunFrames(1);
    EXPECT_THAT(Input::Touches(), IsEmpty());

    // Down and up sent together still show as held for one frame and as released in the next.
    Input::Send(InputEvent::KeyDown(Key::Space));
    Input::Send(InputEvent::KeyUp(Key::Space));
    RunFrames(1);
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::IsHeld(Key::Space));
    RunFrames(1);
    EXPECT_TRUE(Input::WasReleased(Key::Space) && !Input::IsHeld(Key::Space));
}

TEST_F(InputTest, MotionIsSharedAmongTheFramesOfOneRefresh)
{
    Listen<Drags>(piece);
    finger.Press({});
    // Four moves spread over two frames give one "drag" per frame, not one per move.
    for (float x : {20, 30, 40, 50})
        Input::Send(InputEvent::Move(TestFinger::ToScreen({x, 0})));
    InputModule::Current().queue.SpreadOver(2);
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("piece begin", "piece drag", "piece drag"));
    EXPECT_FALSE(Input::IsPending());
}

TEST_F(InputTest, TwoFingersWorkAtOnceButDoNotShareADrag)
{
    Listen<Drags>(piece);
    Listen<Drags>(page);
    TestFinger other(1);
    finger.Press({});
    finger.MoveTo({20, 0}, 1);
    // The second finger starts on the piece that is already being dragged, so neither the piece
    // nor the page begins a drag for it. Starting at x = 300 it finds the page free.
    other.Drag({}, {0, 50}, 1);
    other.Drag({300, 0}, {300, 50}, 1);
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("piece begin", "piece drag", "page begin", "page drag", "page end", "piece end"));
}

TEST_F(InputTest, TheSecondFingerStaysWithItsDotUntilLiftedAndLosingFocusLiftsAll)
{
    Listen<Presses>(piece);
    Listen<Presses>(page);
    const int nodes = root->ChildCount();
    Perform(InputEvent::ToggleSecondFinger(TestFinger::ToScreen({})));
    finger.Tap({300, 0});
    EXPECT_EQ(root->ChildCount(), nodes + 1);
    // The point given here differs from the dot's, but the finger lifts where the dot stands, so
    // the piece still gets its click.
    Perform(InputEvent::ToggleSecondFinger({}));
    EXPECT_THAT(Heard(), ElementsAre("piece down", "page down", "page up", "page click", "piece up", "piece click"));

    Perform(InputEvent::ToggleSecondFinger(TestFinger::ToScreen({})));
    finger.Press({300, 0});
    EXPECT_EQ(Input::Touches().size(), 2u);
    // Both presses end without a click although neither finger moved, and the later Release() adds
    // nothing.
    Perform(InputEvent::FocusLost());
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("piece down", "page down", "page up", "piece up"));
    EXPECT_EQ(root->ChildCount(), nodes);
}

TEST_F(InputTest, ConfinementShutsOutEverythingElseUntilItsNodeGoes)
{
    Listen<Presses>(page);
    Listen<Presses>(canvas);
    const Ref<Node> window = AddBox(canvas, "window", {0, 1000}, {400, 400});
    Listen<Presses>(AddBox(window, "quit", {}, {100, 100}));
    finger.Press({});
    // The page's press is already under way, so confining ends it at once with "up" and no click.
    Input::ConfineTo(window);
    RunFrames(1);
    EXPECT_TRUE(Input::WasReleased());
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("page down", "page up"));

    finger.Tap({});
    // This point is inside the window but beside the button. The tap must not climb past the
    // window to the canvas, which listens too.
    finger.Tap({150, 1000});
    Perform(InputEvent::KeyDown(Key::Space));
    // The button hears this press, while polling reports neither it nor the key.
    finger.Press({0, 1000});
    EXPECT_FALSE(Input::IsHeld() || Input::IsHeld(Key::Space));
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("quit down", "quit up", "quit click"));

    window->DestroyNow();
    finger.Tap({});
    EXPECT_THAT(Heard(), ElementsAre("page down", "page up", "page click"));
}

TEST_F(InputTest, APressTakenWithinAKeeperIsLeftOutOfPollingToItsRelease)
{
    Listen<Presses>(page);
    const Ref<Node> overlay = AddBox(canvas, "overlay", {0, 1000}, {400, 400});
    Listen<Presses>(AddBox(overlay, "button", {}, {100, 100}));
    Input::KeepPressesIn(overlay);
    finger.Press({0, 1000});
    EXPECT_FALSE(Input::IsHeld());
    EXPECT_THAT(Input::Touches(), IsEmpty());
    // EveryTouch() still lists the press that Touches() leaves out.
    EXPECT_EQ(Input::EveryTouch().size(), 1u);
    finger.Release();
    EXPECT_FALSE(Input::WasReleased());
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up", "button click"));

    // The overlay's picture beside the button takes nothing, and the page beneath is its own: both are polled.
    for (const Vec2 point : {Vec2(150, 1000), Vec2(0, 0)}) {
        finger.Press(point);
        EXPECT_TRUE(Input::IsHeld()) << point.x << ", " << point.y;
        finger.Release();
        EXPECT_TRUE(Input::WasReleased());
    }
    EXPECT_THAT(Heard(), ElementsAre("page down", "page up", "page click"));
}

TEST_F(InputTest, TheNarrowerOfTwoConfinementsWinsWhicheverBeganFirst)
{
    Listen<Presses>(page);
    const Ref<Node> panels = Listen<Presses>(AddBox(canvas, "panels", {0, 1000}, {800, 800}));
    const Ref<Node> video = Listen<Presses>(AddBox(panels, "video", {}, {200, 200}));
    Input::ConfineTo(video);
    Input::ConfineTo(panels);
    // This point is in the panels, 800 wide, but outside the video, 200 wide. Silence shows that
    // the video's confinement holds although the panels' began later.
    finger.Tap({300, 1000});
    EXPECT_THAT(Heard(), ElementsAre());

    Input::EndConfinement(video);
    finger.Tap({300, 1000});
    Input::EndConfinement(panels);
    finger.Tap({});
    EXPECT_THAT(Heard(), ElementsAre("panels down", "panels up", "panels click", "page down", "page up", "page click"));
}

} // namespace
} // namespace engine
