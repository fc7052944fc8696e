/*
 * Sets up platform, window and sound, runs the game until the main loop returns, and turns a
 * failed start-up or an exception into a failing exit code.
 */
#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"

#include <cstdlib>

int main()
try {
    using namespace engine;

    DesktopPlatform platform("tovelgame");
    Random::Seed(platform.UnixMilliseconds());
    Window window(VaskFramework::BuildSettings().displayName);
    AudioDevice speakers;
    const Object listener;
    platform.onBackground.Add(&listener, [&](bool inBackground) { speakers.SetSuspended(inBackground); });

    // Declared last, so it is destroyed first, while speakers, window and platform still exist.
    VaskFramework::Game game;
    RunMainLoop(window, game.GetScene());
    return game.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return EXIT_FAILURE;
}
