#include "tools/playtest/Journey.h"

#include <filesystem>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "framework/core/SceneLayout.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

constexpr int screenSize = 20;
constexpr float stepSeconds = 60;
/// A restart comes after this level, or after the last one if there are fewer.
constexpr int restartAfter = 7;

const std::string playerName = "张小明";
/// Made up, with a valid check digit.
const std::string identityNumber = "11010519491231002X";

/// The services start only once the terms are agreed to, so this finds the main canvas by its place in the scene.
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

/// Shown, and with a point where a finger would press it.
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

Routine Type(std::string path, std::string text)
{
    co_await TapWhenShown(path);
    Input::Send(InputEvent::Text(text));
    co_await Seconds(0.2f);
}

/// Agrees to the terms and proves the player's identity.
Routine Consent()
{
    co_await TapWhenShown("PrivacyPanel/Window/BtnAgree");
    co_await Type("AntiAddictionPanel/Board/UserName", playerName);
    co_await Type("AntiAddictionPanel/Board/IdNum", identityNumber);
    co_await TapWhenShown("AntiAddictionPanel/Board/BtnSubmit");
}

/// Waits out the health notice and the logo, and slides the title page away.
Routine PastTitle()
{
    const std::string handle = "loginPage/Slider/Handle Slide Area/Handle";
    co_await Until([] { return HasServices() && IController::UI().IsEnterGame && TopPanel() == "loginPage"; });
    co_await Seconds(0.5f);
    const Seen area = Canvas()["loginPage/Slider/Handle Slide Area"];
    const Vec2 end{area.Bounds().max.x + 40, area.Position().y};
    co_await finger.Drag(Canvas()[handle], end);
    co_await Until([] { return TopPanel() == "mainpage"; });
    co_await Seconds(1);
}

/// Closes whatever poster the main page shows, as it flies into the notice button.
Routine ClosePosters()
{
    // Its button answers only once the poster has popped up, so a tap may come too early.
    for (const std::string poster : {"mainpage/TiktokNotice", "mainpage/ReviewNotice"})
        for (int tap = 0; Shows(poster); ++tap) {
            Expect(tap < 5, "a poster to close");
            co_await TapWhenShown(poster + "/Notice/BtnClose");
            co_await Seconds(1.5f);
        }
}

/// Swipes the main page until the screen is in view.
Routine SwipeTo(int screen)
{
    co_await ClosePosters();
    const std::string path = ScreenPath(screen);
    for (int swipes = 0;; ++swipes) {
        co_await Until([&] { return Canvas().Find(path); });
        const float x = Canvas()[path].Bounds().Centre().x;
        if (std::abs(x - Screen::width / 2.f) < Screen::width / 4.f)
            break;
        Expect(swipes < 40, "the main page to reach the screen");
        const float direction = x > Screen::width / 2.f ? -1 : 1;
        co_await finger.Swipe(Vec2(Screen::width / 2.f, Screen::height / 2.f), {direction * Screen::width / 2, 0});
        co_await Seconds(0.8f);
    }
}

/// Watches videos on the screen's lock until it opens.
Routine OpenLock(int screen)
{
    co_await SwipeTo(screen);
    const std::string lock = ScreenPath(screen) + "/lock";
    const std::string button = lock + "/pagelock/lock/ShowAds";
    while (Shows(lock)) {
        co_await TapWhenShown(button);
        co_await Seconds(1);
        const Seen root(Scene::Current().Root());
        if (const Seen video = root.Find("BuiltInVideo")) {
            co_await Until([&] { return video["BtnClose"].IsShown(); });
            co_await finger.Tap(video["BtnClose"]);
        }
        co_await Seconds(1.5f);
    }
}

/// Taps the level's tile on the main page, which bears the name of its page class.
Routine OpenTile(int ordinal, std::string pageClass)
{
    const int screen = (ordinal - 1) / screenSize;
    co_await SwipeTo(screen);
    co_await TapWhenShown(fmt::format("{}/main/{}", ScreenPath(screen), pageClass));
}

/// Runs a script until it ends.
void Do(Session& session, Routine script, const char* what)
{
    const RoutineHandle handle = session.Start(std::move(script));
    if (!session.RunUntil([&] { return !handle.IsRunning(); }, stepSeconds))
        throw Failure(fmt::format("{} took more than {} s", what, stepSeconds));
}

void AwaitLevel(Session& session, int ordinal)
{
    const auto isIn = [&] {
        return IController::Levels().GetCurrentLevelId() == levelIdBase + ordinal &&
               IController::Levels().GetCurrentLevel();
    };
    if (!session.RunUntil(isIn, stepSeconds))
        throw Failure(fmt::format("level {} did not open", ordinal));
}

double CurrentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// A data folder of its own, which it removes when it is done.
struct TemporaryFolder {
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "journey-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw Failure("no temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path;
};

} // namespace

double Journey(std::uint64_t seed, const std::string& givenFolder, bool draws)
{
    // Pictures at ten a second, at half the logical size, as a phone's software renderer would draw them.
    constexpr int framesBetweenDraws = 12;
    const glm::ivec2 pictureSize{720, 1560};
    std::optional<Renderer> renderer;
    if (draws)
        renderer.emplace();
    const auto watch = [&](Session& watched) {
        if (renderer)
            watched.onFrame = [&] {
                if (Time::Frame() % framesBetweenDraws == 0)
                    renderer->DrawOffscreen(pictureSize);
            };
    };
    std::optional<TemporaryFolder> temporary;
    if (givenFolder.empty())
        temporary.emplace();
    const std::string& dataFolder = temporary ? temporary->path : givenFolder;
    const std::vector<std::string> levels = AllLevels();
    const int levelCount = static_cast<int>(levels.size());
    const int restartAt = std::min(restartAfter, levelCount);
    auto session = std::make_unique<Session>(seed, Session::Opening::Untouched, GameOptions{}, dataFolder);
    watch(*session);
    Do(*session, Consent(), "consenting");
    Do(*session, PastTitle(), "the intro");
    Do(*session, OpenTile(1, levels.front()), "opening the first level");

    for (int ordinal = 1; ordinal <= levelCount; ++ordinal) {
        AwaitLevel(*session, ordinal);
        try {
            session->PlayToWin();
        } catch (const std::exception& error) {
            throw Failure(fmt::format("level {}: {}", ordinal, error.what()));
        }
        fmt::print("{}\t{}\twon\t{:.0f} MB, peak {:.0f} MB\n", ordinal, levels[ordinal - 1], CurrentMegabytes(),
                   PeakMegabytes());
        const bool isLast = ordinal == levelCount;
        const bool opensScreen = ordinal % screenSize == 0 && !isLast;
        if (!isLast && !opensScreen && ordinal != restartAt) {
            Do(*session, TapWhenShown("winPage/btn_next"), "the next button");
            continue;
        }
        Do(*session, TapWhenShown("winPage/btn_home"), "the home button");
        session->RunUntil([] { return TopPanel() == "mainpage"; }, stepSeconds);
        Do(*session, ClosePosters(), "closing the posters");
        if (ordinal == restartAt) {
            fmt::print("restarting the game\n");
            session.reset();
            session = std::make_unique<Session>(seed + 1, Session::Opening::Untouched, GameOptions{}, dataFolder);
            watch(*session);
            Do(*session, PastTitle(), "the intro after a restart");
        }
        if (opensScreen) {
            Do(*session, OpenLock(ordinal / screenSize), "opening a lock");
            fmt::print("screen {} opened with its videos\n", ordinal / screenSize + 1);
        }
        if (!isLast)
            Do(*session, OpenTile(ordinal + 1, levels[ordinal]), "opening a level from the main page");
    }

    Do(*session, SwipeTo((levelCount + screenSize - 1) / screenSize), "reaching the last screen");
    if (!Canvas().Find(ScreenPath((levelCount + screenSize - 1) / screenSize) + "/Title"))
        throw Failure("the last screen is not there");
    return PeakMegabytes();
}

} // namespace playtest
