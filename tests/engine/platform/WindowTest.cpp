/*
 * Sends a mouse click through the real event queue and main loop to a button that quits the game.
 */
#include "engine/platform/Window.h"

#include "engine/platform/MainLoop.h"
#include "engine/platform/ScriptedPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/support/PointerTest.h"

#include <SDL.h>

namespace engine {
namespace {

using WindowTest = PointerTest;

TEST_F(WindowTest, AClickInAWideWindowReachesTheGameThroughTheLoop)
{
    // Keeps the graphics driver loaded for good: once it is unloaded, its static memory reads as a leak.
    Renderer().DrawOffscreen({1, 1});
    ScriptedPlatform platform;
    Window window(glm::ivec2(400, 312));
    const Ref<Button> button = AddBox(canvas, "quit", {500, 1000}, {40, 40})->Add<Button>();
    bool timedOut = false;
    button->onClick.Add(button, [&] { platform.Quit(); });
    // Ends the loop if the click misses, so that the test fails instead of hanging.
    button->After(2, [&] {
        timedOut = true;
        platform.Quit();
    });
    // The middle of the window is (200, 156), so (250, 56) is 50 to the right and 100 up. At ten
    // canvas units a pixel that is (500, 1000), the button's centre.
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
        SDL_Event event{};
        event.button = {.type = state ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                        .button = SDL_BUTTON_LEFT,
                        .state = state,
                        .x = 250,
                        .y = 56};
        SDL_PushEvent(&event);
    }
    RunMainLoop(window, scene);
    EXPECT_FALSE(timedOut);
}

} // namespace
} // namespace engine
