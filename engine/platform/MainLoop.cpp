/*
 * Drives the scene from the display's clock. Each turn polls the window, queues its input, runs as
 * many fixed frames as FramePacer says are due, and then draws if something changed. While the app
 * is in the background no frames run and the poll waits for up to a second. The wish to draw is
 * kept from turn to turn until a picture has really been shown.
 */
#include "engine/platform/MainLoop.h"

#include "engine/input/InputModule.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr double backgroundWaitSeconds = 1;
/// A swap that waits for the display uses up the whole refresh. The loop sleeps only when it plainly has not.
constexpr double unsyncedShare = 0.75;

std::optional<Rect> TypingArea()
{
    const auto typist = Input::Focus().As<TypingHandler>();
    return typist ? std::optional(typist->TypingArea()) : std::nullopt;
}

} // namespace

bool ShowPicture(Window& window, Renderer& renderer, bool always)
{
    // Prepare stands first so that it also runs when a picture is forced; drawing comes after it.
    if (!renderer.Prepare(window.PixelSize()) && !always)
        return false;
    renderer.DrawChanges(0, window.KeepsPicture());
    window.Present();
    return true;
}

void RunMainLoop(Window& window, Scene& scene)
{
    Platform& platform = Platform::Current();
    InputQueue& input = InputModule::Current().queue;
    Renderer renderer;
    FramePacer pacer(Time::frameSeconds);
    bool mustDraw = true;

    for (Clock::time_point previous = Clock::now(); !platform.IsQuitting();) {
        // Taken before the poll, so the turn in which the window comes back still counts as
        // background: its long wait is not played, but it does ask for a new picture.
        const bool wasInBackground = platform.IsInBackground();
        Window::News news = window.Poll(wasInBackground ? backgroundWaitSeconds : 0);
        for (InputEvent& event : news.input)
            input.Push(std::move(event));
        if (news.closed)
            platform.Quit();
        platform.SetInBackground(window.IsMinimized());
        mustDraw |= news.exposed || wasInBackground;

        const Clock::time_point start = Clock::now();
        // The start time moves on even when the turn is skipped below, so time in the background
        // is never owed to the pacer.
        const Duration passed = start - std::exchange(previous, start);
        if (wasInBackground || platform.IsInBackground())
            continue;

        const int frames = pacer.Advance(passed.count());
        input.SpreadOver(frames);
        // Quitting is checked before each frame, so a frame that quits is the last one, even when
        // more are due.
        for (int frame = 0; frame < frames && !platform.IsQuitting(); ++frame)
            scene.Tick();
        window.SetTypingArea(TypingArea());

        if (frames > 0 && ShowPicture(window, renderer, mustDraw))
            mustDraw = false;
        const Duration refresh(window.RefreshSeconds());
        // At 60 Hz a refresh lasts 16.7 ms: a turn that took less than 12.5 ms sleeps until 16.7
        // ms after its start.
        if (Clock::now() - start < refresh * unsyncedShare)
            std::this_thread::sleep_until(start + refresh);
    }
}

} // namespace engine
