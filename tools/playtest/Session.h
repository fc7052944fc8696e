#pragma once

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptedPlatform.h"
#include "framework/Framework.h"
#include "tools/playtest/play/Play.h"

namespace playtest {

using namespace VaskFramework;

/// A check that did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One launch of the real game, on a scripted device. An error line or a missing asset in any frame is a Failure.
class Session : public IController {
public:
    enum class Opening {
        /// As a player finds it.
        Untouched,
        /// Past the privacy and real-name panels, with no screen shown.
        Bare,
        /// On the main page.
        MainPage,
    };

    /// Without a data folder it has a temporary one.
    Session(std::uint64_t seed, Opening opening, GameOptions options = {}, const std::string& dataFolder = "");

    Scene& GetScene() { return game->GetScene(); }
    ScriptedPlatform& Device() { return *platform; }
    /// The name of the top panel; empty when there is none.
    std::string TopPanel() const;

    void Tick();
    void RunSeconds(float seconds);
    /// Ticks until the condition holds, which it returns, or the time is up.
    bool RunUntil(const std::function<bool()>& isMet, float mostSeconds);
    /// Starts a script of fingers and eyes, which runs as the game is ticked.
    RoutineHandle Start(Routine script);

    /// Enters a level as its button on the main page does.
    void Enter(const std::string& pageClass);
    /// Runs the play-through of the entered level until the win page shows. A play-through that starts from where
    /// random play left the level may find its mistake already past, so that need not be seen.
    void PlayToWin(bool needsMistake = true);
    /// Waits a while for the win page, and says whether it showed.
    bool AwaitWinPage();
    /// Plays the entered level again from its start, as the pause panel's button does.
    void Replay();
    /// Closes the level's panels and leaves it.
    void Leave();

    /// Called after every frame.
    std::function<void()> onFrame;

private:
    void Hear(LogLevel level, std::string_view line);

    std::string complaint;
    LogHook hook;
    std::unique_ptr<ScriptedPlatform> platform;
    std::optional<Game> game;
    Ref<Component> player;
};

/// The page classes of all levels, in their order.
std::vector<std::string> AllLevels();

} // namespace playtest
