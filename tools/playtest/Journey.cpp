/*
 * Plays the whole game the way a player meets it, from the first launch to the screen after the
 * last level, and returns the peak memory use. Journey runs small routines of taps and drags one
 * after another through Do, and leaves the levels themselves to PlayToWin. After a win it takes
 * the next button, or goes by the main page when a restart or a locked screen is due. Both
 * sessions use one data folder, through which progress survives the restart.
 */
#include "tools/playtest/Journey.h"

#include <filesystem>
#include <stdlib.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "tools/playtest/MainPage.h"

namespace playtest {
namespace {

/// A restart comes after this level, or after the last one if there are fewer.
constexpr int restartAfter = 7;

const std::string playerName = "张小明";
/// Made up, with a valid check digit.
const std::string identityNumber = "11010519491231002X";

// Both strings are taken by value, since the routine outlives the call that made them.
Routine Type(std::string path, std::string text)
{
    // The tap comes first so that the field is the one to receive the text.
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
    // HasServices is tested first, so that the calls behind it run only once it holds.
    co_await Until([] { return HasServices() && IController::UI().IsEnterGame && TopPanel() == "loginPage"; });
    co_await Seconds(0.5f);
    const Seen area = Canvas()["loginPage/Slider/Handle Slide Area"];
    // Aims 40 units past the right edge, so that the handle is pulled all the way to its end.
    const Vec2 end{area.Bounds().max.x + 40, area.Position().y};
    co_await finger.Drag(Canvas()[handle], end);
    co_await Until([] { return TopPanel() == "mainpage"; });
    co_await Seconds(1);
}

/// Watches videos on the screen's lock until it opens.
Routine OpenLock(int screen)
{
    co_await SwipeTo(screen);
    const std::string lock = ScreenPath(screen) + "/lock";
    const std::string button = lock + "/pagelock/lock/ShowAds";
    // Goes by the lock and not by a number of videos, so a lock may ask for as many as it likes.
    // If no video is found after the tap, the loop simply tries again.
    while (Shows(lock)) {
        co_await TapWhenShown(button);
        co_await Seconds(1);
        const Seen root(Scene::Current().Root());
        if (const Seen video = root.Find("BuiltInVideo")) {
            co_await Until([&] { return video["BtnClose"].IsShown(); });
            co_await finger.Tap(video["BtnClose"]);
        }
        // Gives the lock time to vanish before it is tested again; otherwise the loop could wait
        // for a button that is about to go.
        co_await Seconds(1.5f);
    }
}

/// Taps the level's tile on the main page, which bears the name of its page class.
Routine OpenTile(int ordinal, std::string pageClass)
{
    // Ordinals count from 1 and screens from 0. If a screen held 6 levels, level 6 would be on
    // screen 0 and level 7 on screen 1.
    const int screen = (ordinal - 1) / screenSize;
    co_await SwipeTo(screen);
    co_await TapWhenShown(fmt::format("{}/main/{}", ScreenPath(screen), pageClass));
}

void AwaitLevel(Session& session, int ordinal)
{
    // The id alone is not enough: the level object must be there as well before play starts.
    const auto isIn = [&] {
        return IController::Levels().GetCurrentLevelId() == levelIdBase + ordinal &&
               IController::Levels().GetCurrentLevel();
    };
    if (!session.RunUntil(isIn, stepSeconds))
        throw Failure(fmt::format("level {} did not open", ordinal));
}

/// A data folder of its own, which it removes when it is done.
struct TemporaryFolder {
    TemporaryFolder()
    {
        // mkdtemp writes the final name over the six X, so it needs a string of its own that can
        // be changed.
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
    // The hook belongs to one session, so this has to be called again for the one after the
    // restart.
    const auto watch = [&](Session& watched) {
        if (renderer)
            watched.onFrame = [&] {
                if (Time::Frame() % framesBetweenDraws == 0)
                    renderer->DrawOffscreen(pictureSize);
            };
    };
    // Declared before the session, so that the folder is removed only after the session is gone,
    // also when a failure is thrown.
    std::optional<TemporaryFolder> temporary;
    if (givenFolder.empty())
        temporary.emplace();
    const std::string& dataFolder = temporary ? temporary->path : givenFolder;
    const std::vector<std::string> levels = AllLevels();
    const int levelCount = static_cast<int>(levels.size());
    // With only 5 levels the restart comes after level 5.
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
            // Puts the level's number in front, which the error itself may not tell.
            throw Failure(fmt::format("level {}: {}", ordinal, error.what()));
        }
        fmt::print("{}\t{}\twon\t{:.0f} MB, peak {:.0f} MB\n", ordinal, levels[ordinal - 1], CurrentMegabytes(),
                   PeakMegabytes());
        const bool isLast = ordinal == levelCount;
        // If a screen held 6 levels, the win of level 6 would lead home to a lock and that of
        // level 7 to the restart, while level 8 would go on by the next button.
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
            // Ends the old session before the new one is made. The assignment alone would build
            // the new one first, and two would share the data folder for a while.
            session.reset();
            session = std::make_unique<Session>(seed + 1, Session::Opening::Untouched, GameOptions{}, dataFolder);
            watch(*session);
            // Consent is not given again, as the data folder holds it from the first launch.
            Do(*session, PastTitle(), "the intro after a restart");
        }
        if (opensScreen) {
            // Dividing the ordinal of a screen's last level gives the index of the next screen,
            // counted from 0.
            Do(*session, OpenLock(ordinal / screenSize), "opening a lock");
            fmt::print("screen {} opened with its videos\n", ordinal / screenSize + 1);
        }
        if (!isLast)
            Do(*session, OpenTile(ordinal + 1, levels[ordinal]), "opening a level from the main page");
    }

    // Rounding up gives the number of screens with levels, which is also the index of the one
    // behind them. With 13 levels at 6 a screen, levels fill screens 0 to 2 and this goes to 3.
    Do(*session, SwipeTo((levelCount + screenSize - 1) / screenSize), "reaching the last screen");
    if (!Canvas().Find(ScreenPath((levelCount + screenSize - 1) / screenSize) + "/Title"))
        throw Failure("the last screen is not there");
    return PeakMegabytes();
}

} // namespace playtest
