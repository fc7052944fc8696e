#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The shrimps frying in the pan.
std::vector<Seen> InPan()
{
    std::vector<Seen> found;
    for (int i = 1; i <= 7; ++i)
        for (const Seen& shrimp : page["ShrimpPos0" + std::to_string(i)].Children())
            found.push_back(shrimp);
    return found;
}

bool LooksGolden(const Seen& shrimp)
{
    return shrimp["Stage"].PictureName() == "shrimp-ok";
}

std::size_t CountBurnt()
{
    std::size_t count = 0;
    for (const Seen& shrimp : InPan())
        count += shrimp["Stage"].PictureName().starts_with("shrimp-burnt");
    return count;
}

} // namespace

PLAYTHROUGH(GrilledShrimpPage)
{
    // Tapping raw shrimps does nothing, and shrimps left alone burn; the spatula keeps scraping them away, the first
    // one made included, so that the pan never clogs: a stalled spatula would leave all seven burnt.
    co_await Seconds(3.5f);
    // A shrimp may be scraped away while the others are being tapped.
    for (const Seen& shrimp : InPan())
        if (const auto grip = shrimp ? shrimp.Grip() : std::nullopt)
            co_await finger.Tap(*grip);
    co_await Seconds(14);
    ExpectNotWon();
    const std::size_t burnt = CountBurnt();
    Expect(burnt <= 5, ("the spatula to keep scraping burnt shrimps away, not leave " + std::to_string(burnt)).c_str());

    // Then each shrimp is tapped as soon as its golden pop has settled.
    std::map<std::string, float> goldenSince;
    float now = 0;
    while (!IsWon()) {
        for (const Seen& shrimp : InPan()) {
            const std::string key = shrimp.Parent().Name();
            if (!LooksGolden(shrimp)) {
                goldenSince.erase(key);
                continue;
            }
            const auto [seen, isNew] = goldenSince.try_emplace(key, now);
            const auto grip = shrimp.Grip();
            if (now - seen->second >= 0.25f && grip) {
                co_await finger.Tap(*grip);
                goldenSince.erase(key);
                break;
            }
        }
        co_await NextFrame();
        now += Time::frameSeconds;
    }
}
