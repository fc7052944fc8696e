#include "tools/playtest/LongSession.h"

#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "framework/debug/DebugCommands.h"
#include "tools/playtest/MainPage.h"

namespace playtest {
namespace {

const glm::ivec2 windowSize{1080, 1920};
/// Below the level's buttons and above its bottom edge.
const Rect pokedArea{{100, 400}, {Screen::width - 100, Screen::height - 500}};
constexpr int pokesPerLevel = 4;
/// Thirty pictures a second.
constexpr int framesPerPicture = 4;
/// How many levels a pass enters, spread evenly over the game.
constexpr int levelsPerPass = 8;
constexpr float secondsInLevel = 1;
constexpr double mostGrowth = 0.1;

/// Taps about the level, as a player trying things out.
Routine Poke(Generator& dice)
{
    for (int poke = 0; poke < pokesPerLevel; ++poke) {
        co_await finger.Tap(
            Vec2(dice.Float(pokedArea.min.x, pokedArea.max.x), dice.Float(pokedArea.min.y, pokedArea.max.y)));
        co_await Seconds(secondsInLevel / pokesPerLevel);
    }
}

/// Returns the highest resident memory in megabytes, taken after leaving each level and after each swipe through the
/// main page. Passes that do the same work compare.
double Pass(Session& session, const std::vector<std::string>& levels, Generator& dice)
{
    double highest = 0;
    const auto measure = [&] { highest = std::max(highest, CurrentMegabytes()); };
    const std::size_t step = std::max<std::size_t>(levels.size() / levelsPerPass, 1);
    for (std::size_t level = 0; level < levels.size(); level += step) {
        session.Enter(levels[level]);
        const RoutineHandle poking = session.Start(Poke(dice));
        session.RunSeconds(secondsInLevel);
        poking.Stop();
        session.Start(finger.Release());
        session.Leave();
        measure();
    }
    const int lastScreen = static_cast<int>(levels.size() - 1) / screenSize + 1;
    Do(session, SwipeTo(lastScreen), "swiping to the last screen");
    measure();
    Do(session, SwipeTo(0), "swiping back to the first screen");
    measure();
    return highest;
}

} // namespace

void LongSession(std::uint64_t seed, int passes)
{
    const std::vector<std::string> levels = AllLevels();
    Window window(windowSize);
    Renderer renderer;
    Session session(seed, Session::Opening::MainPage);
    session.onFrame = [&] {
        if (Time::Frame() % framesPerPicture == 0)
            ShowPicture(window, renderer);
    };
    // A player some way into the game, with every screen of the main page to swipe through.
    session.RunSeconds(1);
    DebugCommands::UnlockAllLevels();
    session.RunSeconds(1);

    Generator dice(seed);
    const double warmedUp = Pass(session, levels, dice);
    fmt::print("after the first pass: {:.0f} MB\n", warmedUp);
    double highest = 0;
    for (int pass = 2; pass <= passes; ++pass) {
        const double megabytes = Pass(session, levels, dice);
        fmt::print("pass {}: {:.0f} MB ({:+.1f} %)\n", pass, megabytes, 100 * (megabytes / warmedUp - 1));
        std::fflush(stdout);
        highest = std::max(highest, megabytes);
    }
    if (highest > warmedUp * (1 + mostGrowth))
        throw Failure(fmt::format("the memory grew from {:.0f} MB to {:.0f} MB", warmedUp, highest));
}

} // namespace playtest
