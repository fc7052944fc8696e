/*
 * Runs one launch of the game frame by frame and turns what goes wrong in it into exceptions.
 * Waits of any length come down to Tick, which advances the game, throws the complaint that the
 * log hook has kept, and then calls the frame callback. Scripts run as routines on a node of the
 * session's own, so they get on only while something ticks. A level must be entered before it is
 * played, replayed or waited for, since those steps work on the game's current level.
 */
#include "tools/playtest/Session.h"

#include "framework/startup/Tovelgame.h"

namespace playtest {
namespace {

/// A script that fails says so in the name of this class.
class Player : public Component {};

const std::string winPanel = "winPage";
const std::string mainPanel = "mainpage";

std::vector<std::string> LevelPages()
{
    std::vector<std::string> pages;
    for (const auto& level : IController::Levels().levelDatas())
        pages.push_back(level->Page);
    return pages;
}

} // namespace

// The hook is declared before the platform and the game, so it already listens while they are
// built. It holds `this`, so the session must stay where it was made.
Session::Session(std::uint64_t seed, Opening opening, GameOptions options, const std::string& dataFolder)
    : hook([this](LogLevel level, std::string_view line) { Hear(level, line); }),
      platform(dataFolder.empty() ? std::make_unique<ScriptedPlatform>()
                                  : std::make_unique<ScriptedPlatform>(dataFolder))
{
    // Seeded before the game exists, so that what startup draws repeats with the seed too.
    Random::Seed(seed);
    finger = Finger(0, seed);
    secondFinger = Finger(1, ~seed);
    if (opening != Opening::Untouched)
        platform->Prefs().Set(Tovelgame::privacyKey, 1);

    game.emplace(std::move(options));
    player = GetScene().Root()->AddChild("Player")->Add<Player>();
    // An error logged while the game was built is thrown here, out of the constructor.
    Tick();
    if (opening != Opening::Untouched) {
        UI().OnlyCloseCurrentPanel(false);
        UI().IsEnterGame = true;
    }
    if (opening == Opening::MainPage)
        UI().ShowPanel(mainPanel);
    Tick();
}

void Session::Hear(LogLevel level, std::string_view line)
{
    // Only the first complaint is kept, as later ones often follow from it. It is not thrown here,
    // because this runs inside the game's own logging call.
    if (complaint.empty() && (level == LogLevel::Error || line.starts_with(missingAssetWarning)))
        complaint = line;
}

std::string Session::TopPanel() const
{
    return UI().GetTopUI() ? UI().GetTopUI()->name : "";
}

void Session::Tick()
{
    game->Tick();
    // The exchange empties the complaint, so a caller that catches the Failure can tick on without
    // meeting it again.
    if (!complaint.empty())
        throw Failure(std::exchange(complaint, ""));
    if (onFrame)
        onFrame();
}

void Session::RunSeconds(float seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& isMet, float mostSeconds)
{
    // The condition is looked at before the clock, so one that comes true on the last frame still
    // counts, and one that holds already costs no tick.
    for (const double end = Time::RealNow() + mostSeconds; !isMet(); Tick())
        if (Time::RealNow() >= end)
            return false;
    return true;
}

RoutineHandle Session::Start(Routine script)
{
    return player->Start(std::move(script));
}

void Session::Enter(const std::string& pageClass)
{
    const std::vector<std::string> pages = LevelPages();
    const auto found = std::ranges::find(pages, pageClass);
    if (found == pages.end())
        throw Failure("there is no such level");
    // Levels count from 1: the first page, at index 0, gives 1.
    Levels().EnterLevel(LevelIdOf(found - pages.begin() + 1));
    UI().ShowPanel("InGamePanel");
    Tick();
}

void Session::PlayToWin(bool needsMistake)
{
    constexpr float lookSeconds = 0.7f;
    constexpr float mostPlaySeconds = 300;

    const Playthrough* play = Playthrough::Of(Levels().GetCurrentLevelCheck()->Page);
    if (!play)
        throw Failure("it has no play-through");
    // The play-through's scripts look for things on this page, so it is set before they start.
    page = Seen(Levels().GetCurrentLevel()->node);
    // These two are static and outlive a session, so each run sets them afresh.
    Playthrough::mistakeCount = 0;
    Playthrough::isUntouched = needsMistake;
    RunSeconds(lookSeconds);

    const RoutineHandle script = Start(play->run());
    // A script that ends before the win page shows also ends this wait; AwaitWinPage then gives
    // the level's ending its own time.
    if (!RunUntil([&] { return TopPanel() == winPanel || !script.IsRunning(); }, mostPlaySeconds))
        throw Failure(fmt::format("not won after {} seconds of play", mostPlaySeconds));
    if (!AwaitWinPage())
        throw Failure("the play-through ended without a win");
    if (needsMistake && Playthrough::mistakeCount == 0)
        throw Failure("won before the play-through had seen its mistake fail (ExpectNotWon)");

    // The win page can show while the script is halfway through a gesture, so it is stopped and
    // both fingers are lifted. Release sends nothing for a finger that is up.
    script.Stop();
    for (Finger* each : {&finger, &secondFinger})
        Start(each->Release());
    Tick();
}

bool Session::AwaitWinPage()
{
    constexpr float mostEndingSeconds = 15;
    return RunUntil([this] { return TopPanel() == winPanel; }, mostEndingSeconds);
}

void Session::Replay()
{
    Levels().ReplayCurrentLevel();
    Tick();
}

void Session::Leave()
{
    UI().CloseCurrentTempPanel();
    // Ends at the main page or when no panel is left, so a session that never entered a level can
    // be left as well.
    while (UI().GetTopUI() && TopPanel() != mainPanel)
        UI().CloseCurrentPanel(false);
    Levels().ExitLevel();
    Tick();
}

std::vector<std::string> AllLevels()
{
    // The list of levels belongs to a running game, so this launches one. The names are copied out
    // before the session ends.
    const Session session(0, Session::Opening::Bare);
    return LevelPages();
}

} // namespace playtest
