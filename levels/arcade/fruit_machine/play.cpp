#include "tools/playtest/play/Play.h"

#include <fmt/format.h>
#include <ranges>

using namespace playtest;

namespace {

/// How far the symbol is from the middle of its reel's window, in pixels; positive below it.
float Offset(Seen reel, const std::string& symbol)
{
    float nearest = 1e9f;
    for (const Seen& cell : reel.Descendants("cell")) {
        const Seen found = cell.Find(symbol);
        if (!found)
            continue;
        const float offset = reel.Position().y - found.Position().y;
        if (std::abs(offset) < std::abs(nearest))
            nearest = offset;
    }
    return nearest;
}

/// Waits until the symbol is about to reach the middle of the window, and presses the reel's button.
Routine StopOn(int reel, std::string symbol, float lead)
{
    const Seen window = page[fmt::format("machine/reel{}", reel + 1)];
    const Seen button = page[fmt::format("machine/Buttons/stop{}", reel + 1)];
    for (int frame = 0; frame < 2000; ++frame) {
        const float offset = Offset(window, symbol);
        if (offset > lead && offset < lead + 60)
            break;
        co_await NextFrame();
    }
    co_await finger.Tap(button);
}

/// Waits until all three reels turn, as they do again once a spin's result has been shown.
Routine AwaitASpin()
{
    const auto strips = [] {
        std::vector<Vec2> at;
        for (int reel = 1; reel <= 3; ++reel)
            at.push_back(page[fmt::format("machine/reel{}", reel)].Descendants("cell").at(0).Position());
        return at;
    };
    for (int frame = 0; frame < 2000; ++frame) {
        const std::vector<Vec2> before = strips();
        co_await NextFrame();
        const std::vector<Vec2> after = strips();
        if (std::ranges::none_of(std::views::iota(0, 3), [&](int reel) { return before[reel] == after[reel]; }))
            co_return;
    }
}

} // namespace

PLAYTHROUGH(UIFruitMachinePage)
{
    // Stopping at random gives three different fruits.
    co_await AwaitASpin();
    for (int reel = 0; reel < 3; ++reel) {
        co_await Seconds(0.4f);
        co_await finger.Tap(page[fmt::format("machine/Buttons/stop{}", reel + 1)]);
    }
    co_await Seconds(3);
    ExpectNotWon();
    // The reels turn upwards: press a little before the seven reaches the middle, on a spin that has begun anew.
    for (int spin = 0; spin < 4 && !IsWon(); ++spin) {
        co_await AwaitASpin();
        for (int reel = 0; reel < 3; ++reel)
            co_await StopOn(reel, "seven", 40);
        co_await Seconds(2);
    }
}
