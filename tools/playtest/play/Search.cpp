/*
 * Finds hidden things by tapping those within reach in rounds, and counts one as found once its
 * parent in the tree bears its name.
 */
#include "tools/playtest/play/Search.h"

namespace playtest {

bool IsOnBoard(Seen thing)
{
    const Seen slot = thing.Find("..");
    return slot && slot.Name() == thing.Name();
}

Routine FindAll(std::vector<Seen> things)
{
    constexpr int mostRounds = 6;
    constexpr float tapSeconds = 0.25f;
    constexpr float boardSeconds = 1.2f;
    // An empty list is done at once, since all_of holds for no elements.
    const auto isDone = [&] { return IsWon() || std::ranges::all_of(things, IsOnBoard); };
    for (int round = 0; round < mostRounds && !isDone(); ++round) {
        for (const Seen& thing : things) {
            if (IsOnBoard(thing))
                continue;
            // A thing without a grip is passed over now and tried again in the next round.
            if (const std::optional<Vec2> grip = thing.Grip()) {
                co_await finger.Tap(*grip);
                co_await Seconds(tapSeconds);
            }
        }
        // The board takes one thing at a time.
        for (int wait = 0; wait < static_cast<int>(things.size()) && !isDone(); ++wait)
            co_await Seconds(boardSeconds);
    }
    // Without a win, isDone fails only while a thing is off the board, so find has one to name.
    if (!isDone())
        throw std::runtime_error(std::ranges::find(things, false, IsOnBoard)->Name() + " was never found");
}

} // namespace playtest
