/*
 * Draws an immediate-mode gui over a full-screen game button and checks its picture, its presses
 * and its cleanup. The pass calls the drawing function as frames run, and the controls hand back
 * their state through variables that the test reads after tapping.
 */
#include "engine/ui/Gui.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/support/PointerTest.h"

namespace engine {
namespace {

using GuiTest = PointerTest;

TEST_F(GuiTest, ControlsAreDrawnTakeTheirPressesAndLeaveNothingBehind)
{
    bool isShown = true;
    int clicks = 0, tab = 0, gameClicks = 0;
    AddBox(canvas, "game", {}, {1440, 3120})->Add<Button>()->onClick.Add(root, [&] { ++gameClicks; });
    // The variables are captured by reference, so changing isShown takes effect the next time the
    // pass runs.
    Gui::Pass().Add(root, [&](Gui& gui) {
        if (isShown)
            gui.Area({720, 1560}, {600, 0}, Gui::Backdrop::Box, [&] {
                tab = gui.Tabs(tab, {"一", "二"}, 200, 50);
                // The button's result is true for a click, which adds one to the count.
                clicks += gui.Button("按钮", 200, 50);
            });
    });
    const int nodes = root->ChildCount();
    RunFrames(3);

    const TexturePtr picture = Renderer().Capture({144, 312});
    // The picture is a tenth of the game box's size. Column 80 stands for 800, right of the area's
    // edge at 720 and on its dark box, and column 60 for 600, left of it on the bright game
    // button.
    EXPECT_LT(picture->Pixel(80, 125).r, 0.5f);
    EXPECT_GT(picture->Pixel(60, 125).r, 0.9f);

    // The four gestures pick the second tab, click the button, slide off the button without
    // clicking, and reach the game beside the area. Were the area to let presses through,
    // gameClicks would exceed 1.
    finger.Tap({450, -100});
    finger.Tap({300, -320});
    finger.Drag({300, -320}, {300, -900});
    finger.Tap({-300, 0});
    EXPECT_EQ(std::tie(tab, clicks, gameClicks), std::tuple(1, 1, 1));

    isShown = false;
    RunFrames(1);
    EXPECT_EQ(root->ChildCount(), nodes);
}

} // namespace
} // namespace engine
