#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Over the bin of that colour.
Vec2 Over(const std::string& colour)
{
    return page[colour + "GarbageBin"].Centre();
}

} // namespace

PLAYTHROUGH(RefuseOrganizePage)
{
    // A banana skin in the blue bin comes flying back out, and can be picked up again.
    const Seen banana = page["GreenBanana"];
    co_await finger.Carry(banana, Over("Blue"));
    co_await Seconds(1.8f);
    Expect(banana.IsShown() && banana.Position().y < page["BlueGarbageBin"].Bounds().min.y,
           "a piece in the wrong bin to land back on the lawn");
    ExpectNotWon();

    // Another lands in its bin though let go well above it.
    const Seen can = page["BrownCan"];
    const Seen brownBin = page["BrownGarbageBin"];
    co_await finger.Carry(can, Vec2(brownBin.Centre().x, brownBin.Bounds().max.y + 250));
    co_await Seconds(0.8f);
    Expect(!can, "a piece let go above its bin to go in");

    for (const std::string name :
         {"BlueBottle", "BlueCup", "BlueBag", "GreenApple", "GreenBanana", "GreenFish", "BrownBox", "BrownPaper"}) {
        const std::string colour = name.substr(0, name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1));
        co_await finger.Carry(page[name], Over(colour));
        co_await Seconds(0.3f);
    }
}
