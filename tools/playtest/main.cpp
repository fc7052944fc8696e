/*
 * Turns the command line into one of the playtest commands and its outcome into the exit code. Run
 * finds the command in a table, sets how much is logged and calls the handler. Handlers that work
 * page by page build a Batch from the shared options and give it a function that plays one page
 * with one seed and returns the line to report. Trouble travels as exceptions up to main, and a
 * handler's false also ends in a failing exit code.
 */
#include <filesystem>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "tools/playtest/Arguments.h"
#include "tools/playtest/Batch.h"
#include "tools/playtest/Bench.h"
#include "tools/playtest/Film.h"
#include "tools/playtest/Journey.h"
#include "tools/playtest/LongSession.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/Solve.h"

namespace playtest {
namespace {

constexpr const char* usage =
    R"(Runs the real game with data of its own. PAGE is a level's page class; none means every level.

  playtest list
  playtest solve [PAGE...] [--seed S] [--seeds N] [--after-random T] [--keep-going]
  playtest monkey [PAGE|shell...] [--seed S] [--seeds N] [--seconds T]
  playtest reach [PAGE...] [--seed S] [--seeds N] [--things N]
  playtest film PAGE|PANEL|WINDOW... --out DIR [--colliders] [--seed S] [--frames N | --at T1,T2...] [--width PIXELS]
               [--after-random T]
  playtest sheet --out DIR [PAGE...]
  playtest open PAGE [--seed S]
  playtest bench [PAGE...]
  playtest journey [--data DIR] [--seed S] [--draw]
  playtest session [--passes N] [--seed S]

solve --after-random T first plays each seed at random for T seconds of game time, never pressing home or a paid skip,
closes what that left open as a player would, and then runs the play-through, which must still win (or finds the level
won already). The play-through's opening mistake may then be past, so it need not be seen. film --after-random T
films such a play-through from where the random play left the level.

--keep-going goes on with a page's next seed after one fails, and lists its failed seeds at the end.
--jobs N runs that many pages at once, and --verbose prints the game's log.
)";

Batch BatchOf(const Arguments& arguments)
{
    // Without pages this launches a game to list the levels. `hardware_concurrency` may return 0
    // when the number is unknown, and the maximum then still leaves one job.
    return {arguments.pages.empty() ? AllLevels() : arguments.pages, arguments.Integer("--seed", 1, 0),
            arguments.Integer("--seeds", 1),
            arguments.Integer("--jobs", std::max(1u, std::thread::hardware_concurrency())),
            arguments.Has("--keep-going")};
}

bool ListCommand(const Arguments&)
{
    int ordinal = 0;
    for (const std::string& pageClass : AllLevels()) {
        const Playthrough* play = Playthrough::Of(pageClass);
        // The family is the name of the folder two steps up from the play-through's file:
        // "a/b/c.cpp" gives "a". A level without a play-through gets an empty column.
        const std::filesystem::path family = std::filesystem::path(play ? play->file : "").parent_path().parent_path();
        fmt::print("{}\t{}\t{}\n", ++ordinal, pageClass, family.filename().string());
    }
    return true;
}

bool SolveCommand(const Arguments& arguments)
{
    const Batch batch = BatchOf(arguments);
    const int randomSeconds = arguments.Integer("--after-random", 0, 0);
    int wonAtRandom = 0;
    return batch.Run([&](const std::string& pageClass, int seed) {
        // The long wait for a level that wins by itself is spent on one seed only: from --seed 5
        // with three seeds, seed 5 idles for 90 seconds and the others for 10.
        const float idleSeconds = seed == batch.firstSeed ? 90 : 10;
        const Verdict verdict = Solve(pageClass, seed, idleSeconds, {}, static_cast<float>(randomSeconds));
        wonAtRandom += verdict.isWonAtRandom;
        if (randomSeconds == 0)
            return fmt::format("won in {:.1f} s", verdict.seconds);
        // The last number is how many seeds have been reached, this one included: with a first
        // seed of 5, seed 7 makes it 3.
        return fmt::format("won after {} s of random play, {} of {} seeds by the random play itself", randomSeconds,
                           wonAtRandom, seed - batch.firstSeed + 1);
    });
}

bool MonkeyCommand(const Arguments& arguments)
{
    Batch batch = BatchOf(arguments);
    // The shell is added only when no page is named; otherwise it has to be asked for by name.
    if (arguments.pages.empty())
        batch.pages.push_back(shellTarget);
    const int seconds = arguments.Integer("--seconds", 60);
    return batch.Run([&](const std::string& pageClass, int seed) {
        Monkey(pageClass, seed, seconds);
        // Counts the time of all the page's seeds together: 60 seconds with 3 seeds reports 180.
        return fmt::format("survived {} s", seconds * batch.seedCount);
    });
}

bool ReachCommand(const Arguments& arguments)
{
    // The same number as SweepReach's own default, which this call always overrides, so a change
    // there alone would not be felt here.
    const int things = arguments.Integer("--things", 6);
    return BatchOf(arguments).Run(
        [&](const std::string& pageClass, int seed) { return SweepReach(pageClass, seed, things); });
}

bool FilmCommand(const Arguments& arguments)
{
    FilmOptions options{.folder = arguments.Text("--out"),
                        .times = arguments.Numbers("--at"),
                        .showsColliders = arguments.Has("--colliders")};
    // FilmOptions keeps the defaults; passing the present value back leaves it alone when the
    // option is absent.
    options.frameCount = arguments.Integer("--frames", options.frameCount);
    options.width = arguments.Integer("--width", options.width, 16);
    options.randomSeconds = static_cast<float>(arguments.Integer("--after-random", 0, 0));
    // Listed once, ahead of the batch, because each call to AllLevels launches a game.
    const std::vector<std::string> levels = AllLevels();
    return BatchOf(arguments).Run([&](const std::string& name, int seed) {
        // A name that is no level's page class is taken for a panel or window, so a misspelt page
        // ends up in FilmPanel.
        options.seed = seed;
        (std::ranges::count(levels, name) > 0 ? FilmLevel : FilmPanel)(name, options);
        return fmt::format("{}/{}.png", options.folder, name);
    });
}

bool SheetCommand(const Arguments& arguments)
{
    // BatchOf serves here only for its list of pages, which is every level when none is named.
    WriteContactSheets(BatchOf(arguments).pages, arguments.Text("--out"));
    return true;
}

bool OpenCommand(const Arguments& arguments)
{
    if (arguments.pages.size() != 1)
        throw UsageError("open takes one PAGE");
    // Replaces the threshold that Run has just set, so the log shows here even without --verbose.
    SetLogThreshold(LogLevel::Info);
    // The window and the speakers are made before the session, so they are destroyed after it and
    // the game ends while both still exist.
    Window window(arguments.pages[0]);
    AudioDevice speakers;
    Session session(arguments.Integer("--seed", 1, 0), Session::Opening::MainPage);
    session.Enter(arguments.pages[0]);
    // The loop is given the scene and not the session, so Session::Tick is not what drives the
    // frames: an error line is kept by the hook but does not end the game as a Failure.
    RunMainLoop(window, session.GetScene());
    return true;
}

bool BenchCommand(const Arguments& arguments)
{
    Bench(BatchOf(arguments).pages);
    return true;
}

bool JourneyCommand(const Arguments& arguments)
{
    const double megabytes = Journey(arguments.Integer("--seed", 1, 0),
                                     arguments.Has("--data") ? arguments.Text("--data") : "", arguments.Has("--draw"));
    // The peak was taken before this line, so the game that AllLevels launches to count the levels
    // does not add to it.
    fmt::print("journey: {} levels played in order, peak memory {:.0f} MB\n", AllLevels().size(), megabytes);
    return true;
}

bool SessionCommand(const Arguments& arguments)
{
    // Returns nothing, so a failure can only arrive as an exception.
    LongSession(arguments.Integer("--seed", 1, 0), arguments.Integer("--passes", 4, 2));
    return true;
}

bool Run(const Arguments& arguments)
{
    static const std::map<std::string, bool (*)(const Arguments&)> commands{
        {"list", ListCommand},       {"solve", SolveCommand},     {"monkey", MonkeyCommand}, {"reach", ReachCommand},
        {"film", FilmCommand},       {"sheet", SheetCommand},     {"open", OpenCommand},     {"bench", BenchCommand},
        {"journey", JourneyCommand}, {"session", SessionCommand},
    };
    // Checked before the lookup, so that a missing or unknown command brings up the usage text
    // instead of the map's own exception.
    if (!commands.contains(arguments.command))
        throw UsageError("name a command");
    SetLogThreshold(arguments.Has("--verbose") ? LogLevel::Info : LogLevel::Error);
    return commands.at(arguments.command)(arguments);
}

} // namespace
} // namespace playtest

int main(int count, char** words)
{
    try {
        // Arguments are parsed inside the try, so a mistake in them is reported below as well.
        return playtest::Run({count, words}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const playtest::UsageError& error) {
        // Caught ahead of the general case, so that only a wrong call prints the usage; a failed
        // check prints its message alone.
        fmt::print(stderr, "playtest: {}\n\n{}", error.what(), playtest::usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
