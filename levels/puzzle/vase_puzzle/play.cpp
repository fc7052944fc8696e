#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Just above the mouth of a vase, for a flower to drop in.
Vec2 AboveMouth(const Seen& vase)
{
    return vase["TriggerPos"].Position() + Vec2(0, 120);
}

} // namespace

PLAYTHROUGH(VasePuzzlePage)
{
    const std::map<std::string, std::string> vaseOf{
        {"Sunflower", "Vase1"}, {"Tulip", "Vase2"}, {"Rose", "Vase3"}, {"Daisy", "Vase4"}, {"Lavender", "Vase5"}};
    // In the basket or in a vase.
    const std::vector<Seen> flowers = page.With("VasePuzzleFlowerController");
    const auto isIn = [](const Seen& flower, const Seen& vase) { return flower.Parent().Parent().Parent() == vase; };
    const auto isInAny = [&](const Seen& flower) {
        for (const auto& [name, vase] : vaseOf)
            if (isIn(flower, page[vase]))
                return true;
        return false;
    };

    // A tulip in the sunflower's vase is taken, but it does not belong there: tried with a loose tulip on an empty
    // vase.
    const Seen tulip = *std::ranges::find(flowers, "Tulip", &Seen::Name), sunflowerVase = page["Vase1"];
    if (!isInAny(tulip) && tulip.Grip() &&
        std::ranges::none_of(flowers, [&](Seen f) { return isIn(f, sunflowerVase); })) {
        co_await finger.Carry(tulip, AboveMouth(sunflowerVase));
        co_await Seconds(0.5f);
        Expect(isIn(tulip, sunflowerVase), "a vase to take any flower");
        ExpectNotWon();
        const Seen tulipVase = page["Vase2"];
        co_await finger.Carry(tulip, AboveMouth(tulipVase));
        co_await Seconds(0.5f);
    }

    // A flower in another's vase is taken out and laid in the basket first.
    for (const Seen& flower : flowers)
        if (isInAny(flower) && !isIn(flower, page[vaseOf.at(flower.Name())])) {
            co_await finger.Carry(flower, Vec2(720, 900));
            co_await Seconds(0.5f);
        }

    // The vases go in order of height, the others making room for the one in the hand.
    for (int place = 0; place < 5; ++place) {
        const Seen vase = page["Vase" + std::to_string(place + 1)];
        // A little past the place, so as to pass the vase that stands there.
        const Vec2 from = Spot(vase).Grip(), to{Screen::size.x / 2 - 470 + 235.f * place - 80, from.y};
        co_await finger.Drag(from, to);
        co_await Seconds(0.5f);
    }
    // A flower that lies under another in the basket waits for a later round.
    for (int round = 0; round < 8 && !IsWon(); ++round)
        for (const Seen& flower : flowers) {
            const Seen vase = page[vaseOf.at(flower.Name())];
            if (isIn(flower, vase) || !flower.Grip())
                continue;
            co_await finger.Carry(flower, AboveMouth(vase));
            co_await Seconds(0.5f);
            Expect(isIn(flower, vase) || IsWon(), "a flower dropped over its vase to go in");
        }
}
