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
    // A banana skin in the blue bin comes flying back out, and can be picked up again: tried while it lies about.
    if (const Seen banana = page.Find("GreenBanana"); banana.IsShown() && banana.Grip()) {
        co_await finger.Carry(banana, Over("Blue"));
        co_await Seconds(1.8f);
        Expect(banana.IsShown() && banana.Position().y < page["BlueGarbageBin"].Bounds().min.y,
               "a piece in the wrong bin to land back on the lawn");
        ExpectNotWon();
    }

    // Another lands in its bin though let go well above it.
    if (const Seen can = page.Find("BrownCan"); can.IsShown() && can.Grip()) {
        const Seen brownBin = page["BrownGarbageBin"];
        co_await finger.Carry(can, Vec2(brownBin.Centre().x, brownBin.Bounds().max.y + 250));
        co_await Seconds(0.8f);
        Expect(!can, "a piece let go above its bin to go in");
    }

    // The banana lands where it will, maybe on another piece: what lies on top is picked up first.
    std::vector<std::string> left{"BlueBottle", "BlueCup",  "BlueBag",    "GreenApple", "GreenBanana",
                                  "GreenFish",  "BrownBox", "BrownPaper", "BrownCan"};
    std::erase_if(left, [](const std::string& name) { return !page.Find(name).IsShown(); });
    constexpr int mostCarries = 18;
    for (int carries = 0; !left.empty(); ++carries) {
        Expect(carries < mostCarries, "every piece to go into its bin");
        const auto isReachable = [](const std::string& name) {
            const Seen piece = page.Find(name);
            return piece && piece.Grip();
        };
        const auto next = std::ranges::find_if(left, isReachable);
        Expect(next != left.end(), "a piece within reach");
        const Seen piece = page[*next];
        const std::string colour = next->substr(0, next->find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1));
        co_await finger.Carry(piece, Over(colour));
        // One that goes in falls into the bin before it is gone.
        for (int look = 0; look < 10 && piece; ++look)
            co_await Seconds(0.1f);
        std::erase_if(left, [](const std::string& name) { return !page.Find(name).IsShown(); });
    }
}
