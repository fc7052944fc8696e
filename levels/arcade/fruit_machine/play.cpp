#include "tools/playtest/play/Play.h"

#include <fmt/format.h>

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

} // namespace

PLAYTHROUGH(UIFruitMachinePage)
{
    // Stopping at random gives three different fruits.
    for (int reel = 0; reel < 3; ++reel) {
        co_await Seconds(0.4f);
        co_await finger.Tap(page[fmt::format("machine/Buttons/stop{}", reel + 1)]);
    }
    co_await Seconds(3);
    ExpectNotWon();
    // The reels turn upwards: press a little before the seven reaches the middle.
    for (int reel = 0; reel < 3; ++reel)
        co_await StopOn(reel, "seven", 40);
}
