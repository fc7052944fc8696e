/*
 * Finds things on the main page by their path under the main canvas, and drives them with the
 * finger from routines. Lookups start afresh from the current scene, so no node is kept between
 * calls. The routines make progress while a session runs: Do starts one and runs the session until
 * it is over or its time is up. The memory readings stand apart and ask the system.
 */
#include "tools/playtest/MainPage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "framework/core/SceneLayout.h"

namespace playtest {

Seen Canvas()
{
    return Seen(Scene::Current().Root()->Find(mainCanvasPath));
}

bool HasServices()
{
    return IController::GetSystem<IUISystem>() != nullptr;
}

bool Shows(const std::string& path)
{
    const Seen found = Canvas().Find(path);
    return found && found.IsShown();
}

bool Reachable(const std::string& path)
{
    return Shows(path) && Canvas()[path].Grip();
}

std::string TopPanel()
{
    if (!HasServices())
        return "";
    const Ref<Node> top = IController::UI().GetTopUI();
    return top ? top->name : "";
}

std::string ScreenPath(int screen)
{
    return fmt::format("mainpage/main/Scroll View/Viewport/Content/mainArea{}", screen + 1);
}

Routine TapWhenShown(std::string path)
{
    co_await Until([&] { return Reachable(path); });
    co_await Seconds(0.3f);
    co_await finger.Tap(Canvas()[path]);
}

Routine ClosePosters()
{
    // Its button answers only once the poster has popped up, so a tap may come too early.
    for (const std::string poster : {"mainpage/TiktokNotice", "mainpage/ReviewNotice"})
        for (int tap = 0; Shows(poster); ++tap) {
            // Five taps are allowed; a poster still shown after the fifth fails here instead of
            // looping on.
            Expect(tap < 5, "a poster to close");
            co_await TapWhenShown(poster + "/Notice/BtnClose");
            co_await Seconds(1.5f);
        }
}

Routine SwipeTo(int screen)
{
    co_await ClosePosters();
    const std::string path = ScreenPath(screen);
    for (int swipes = 0;; ++swipes) {
        co_await Until([&] { return Canvas().Find(path); });
        const float x = Canvas()[path].Bounds().Centre().x;
        // With a width of 1080, a centre between 270 and 810 counts as in view.
        if (std::abs(x - Screen::width / 2.f) < Screen::width / 4.f)
            break;
        Expect(swipes < 40, "the main page to reach the screen");
        // A screen that lies to the right comes in by dragging left, and the other way round.
        const float direction = x > Screen::width / 2.f ? -1 : 1;
        co_await finger.Swipe(Vec2(Screen::width / 2.f, Screen::height / 2.f), {direction * Screen::width / 2, 0});
        co_await Seconds(0.8f);
    }
}

void Do(Session& session, Routine script, const char* what)
{
    const RoutineHandle handle = session.Start(std::move(script));
    if (!session.RunUntil([&] { return !handle.IsRunning(); }, stepSeconds))
        throw Failure(fmt::format("{} took more than {} s", what, stepSeconds));
}

double CurrentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // With pages of 4096 bytes, 25600 resident pages make 100 MB; a file that cannot be read gives
    // 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

} // namespace playtest
