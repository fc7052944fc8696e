/*
 * Keeps the play-throughs by page class and gives them their checks and waits. Expect turns a
 * failed condition into an exception that carries the caller's line. The waits look at the level
 * again and again as coroutines, and end without an error when it is won or the thing is gone.
 */
#include "tools/playtest/play/Play.h"

#include <map>

#include <fmt/core.h>

#include "framework/Framework.h"

namespace playtest {
namespace {

auto& Playthroughs()
{
    // Built on first use, because Register runs from static initialisers in other files, whose
    // order is not fixed.
    static std::map<std::string, Playthrough> byPage;
    return byPage;
}

} // namespace

bool IsWon()
{
    return game::IController::Levels().IsCurrentLevelWin();
}

void Expect(bool condition, const char* what, std::source_location where)
{
    if (!condition)
        throw std::runtime_error(fmt::format("line {}: expected {}", where.line(), what));
}

void ExpectNotWon(std::source_location where)
{
    Expect(!IsWon(), "the level not to be won yet", where);
    ++Playthrough::mistakeCount;
}

bool IsUntouched()
{
    return Playthrough::isUntouched;
}

Routine WaitForGrip(Seen thing, float mostSeconds)
{
    for (int frame = 0; frame < mostSeconds * Time::framesPerSecond && thing && !thing.Grip() && !IsWon(); ++frame)
        co_await NextFrame();
}

Routine WaitUntilStill(Seen thing, float pixels)
{
    Vec2 last = thing.Position();
    for (int still = 0; still < 3 && !IsWon() && thing;) {
        co_await Seconds(0.25f);
        if (!thing)
            break;
        const Vec2 now = thing.Position();
        // One larger move starts the count again: with a limit of 2, moves of 1, 5, 0, 0, 0 end at
        // the fifth look.
        still = Distance(now, last) < pixels ? still + 1 : 0;
        last = now;
    }
}

bool Playthrough::Register(const char* pageClass, Playthrough play)
{
    // emplace keeps the first entry for a page class; a second one changes nothing and gives
    // false.
    return Playthroughs().emplace(pageClass, play).second;
}

const Playthrough* Playthrough::Of(const std::string& pageClass)
{
    const auto found = Playthroughs().find(pageClass);
    return found == Playthroughs().end() ? nullptr : &found->second;
}

} // namespace playtest
