#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The colour that the fish's picture names, which is the name of the paw's area that takes it.
std::string ColourOf(Seen fish)
{
    return fish.Children("Fish").front().Name().substr(4);
}

/// Where the paw's pads will be once it has reached up: the paws reach up when a fish is taken.
Vec2 PadOf(const std::string& colour)
{
    return page[std::string("Claw") + colour + "/Paw" + colour + "/" + colour].Position();
}

/// Takes the fish, waits for the paws to reach up, and lets it go on the pads of the paw of that colour.
Routine Give(Seen fish, const std::string& colour)
{
    const std::optional<Vec2> grip = fish.Grip();
    if (!grip)
        co_return;
    const Vec2 hold = *grip - fish.Position();
    co_await finger.Press(*grip);
    co_await Seconds(0.4f);
    co_await finger.MoveTo(PadOf(colour) + hold, 0.5f);
    co_await Seconds(0.1f);
    co_await finger.MoveTo(PadOf(colour) + hold, 0.1f);
    co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(0.6f);
}

/// The fish still lying about: a caught one has moved under its paw.
std::vector<Seen> LooseFish()
{
    std::vector<Seen> loose;
    for (Seen fish : page.With("CatClawFishController"))
        if (fish.Parent() == page)
            loose.push_back(fish);
    return loose;
}

} // namespace

PLAYTHROUGH(CatClawFishPage)
{
    // A fish handed to the wrong cat: it jumps away and is still loose.
    const std::vector<Seen> loose = LooseFish();
    Expect(!loose.empty() || IsWon(), "fish to give");
    if (loose.size() >= 2) {
        const Seen fish = loose.front();
        const std::string wrong = ColourOf(loose.back());
        co_await Give(fish, wrong);
        co_await Seconds(0.3f);
        Expect(fish.Parent() == page, "the wrong cat to let the fish go");
        ExpectNotWon();
    }

    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (Seen fish : LooseFish())
            if (!IsWon() && fish.Grip())
                co_await Give(fish, ColourOf(fish));
}
