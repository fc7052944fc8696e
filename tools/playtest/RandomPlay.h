#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

/// Two hands without a plan, one on each finger: taps, holds, slow drags, flicks, drags that end at and beyond the
/// screen's edges and corners, and presses on the overlay's buttons and on the panels and videos that these open. Most
/// presses are aimed at things that take input. They play for as long as the object lives.
class RandomPlayer {
public:
    /// A player that may not leave may not press the buttons that leave the level or buy its win.
    RandomPlayer(Session& session, std::uint64_t seed, bool mayLeave);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

private:
    class Paw;

    std::vector<std::unique_ptr<Paw>> paws;
    std::vector<RoutineHandle> routines;
};

/// Plays the entered level at random for that long in game time, never leaving it, and hands it over once what it set
/// going has had a moment to end. Returns whether the level was won.
bool PlayAtRandom(Session& session, std::uint64_t seed, float seconds);

/// Lifts both fingers and closes, as a player would, whatever random play left over the level: a video, the pause
/// panel, the skip window, the hint card. Throws a Failure when something cannot be closed. Of a won level only a
/// video is closed, which covers the screen and would keep the player from leaving.
void HandOver(Session& session);

} // namespace playtest
