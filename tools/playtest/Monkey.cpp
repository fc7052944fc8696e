/*
 * Lets random hands loose on a level, or on the screens around the levels, and between stretches
 * of play disturbs the level by rolls of its own. For a level, a footprint of the world is taken
 * before entering and compared after the last leaving. Session, dice and hands draw on the one
 * seed.
 */
#include "tools/playtest/Monkey.h"

#include "engine/ui/Button.h"
#include "tools/playtest/RandomPlay.h"
#include "tools/playtest/Solve.h"

namespace playtest {
namespace {

void PesterLevel(Session& session, const std::string& pageClass, Generator& dice)
{
    ILevelSystem& levels = Session::Levels();
    const auto reenter = [&] {
        session.Leave();
        session.Enter(pageClass);
    };
    const bool isOver = !levels.IsInGameLevel() || IsWon() || levels.GetCurrentLevelCheck()->Page != pageClass;
    // The upper bound is left out, so this rolls 0 to 9: 3 to 6 pause, 7 to 9 leave the level
    // alone. A 1 rolled while the level is paused also lands in the pause branch, which ends by
    // resuming.
    const int choice = dice.Int(0, 10);
    if (isOver || choice == 0) {
        reenter();
    } else if (choice == 1 && !levels.IsGameLevelPaused()) {
        levels.ReplayCurrentLevel();
    } else if (choice == 2) {
        // As a paid skip does.
        levels.SetCurrentLevel2Win();
    } else if (choice < 7) {
        levels.PauseLevel();
        session.RunSeconds(dice.Float(0, 1));
        levels.ResumeLevel();
    }
}

/// A paw may have tapped the hint lamp, whose video is no part of the level and stays until it is closed.
void CloseVideo(Session& session)
{
    constexpr float mostVideoSeconds = 10;
    const Ref<Node> close = Scene::Current().Root()->Find("BuiltInVideo/BtnClose");
    if (close && session.RunUntil([&] { return close->IsActive(); }, mostVideoSeconds))
        close->Get<Button>()->onClick();
}

} // namespace

void Monkey(const std::string& pageClass, std::uint64_t seed, float seconds)
{
    const bool isShell = pageClass == shellTarget;
    Generator dice(seed);
    Session session(seed, isShell ? Session::Opening::MainPage : Session::Opening::Bare);

    std::optional<Footprint> before;
    if (!isShell) {
        session.Leave();
        before.emplace();
        session.Enter(pageClass);
    }
    std::optional<RandomPlayer> player(std::in_place, session, dice.Next(), true);
    while (Time::RealNow() < seconds) {
        session.RunSeconds(dice.Float(0.1f, 8));
        if (!isShell)
            PesterLevel(session, pageClass, dice);
    }

    // The hands must stop first, or they could go on pressing while the level is left and
    // compared.
    player.reset();
    if (before) {
        CloseVideo(session);
        session.Leave();
        session.RunSeconds(1);
        before->ExpectUnchanged();
    }
}

} // namespace playtest
