#include "tools/playtest/play/Play.h"

#include <map>

using namespace playtest;

namespace {

std::vector<Seen> Caps()
{
    std::vector<Seen> caps;
    for (const Seen& place : page["group"].Children())
        caps.push_back(place.Children().at(0));
    return caps;
}

bool IsDown(const Seen& cap)
{
    return cap.Animation() == "3";
}

bool AnyDown()
{
    for (const Seen& cap : Caps())
        if (IsDown(cap))
            return true;
    return false;
}

} // namespace

PLAYTHROUGH(UIButtonPage)
{
    co_await Seconds(0.5f);
    // The mistake: two keys that differ. A key left down by earlier play may pair with the first of them, so go on
    // pressing keys unlike the last one until every key has popped back up.
    std::string last;
    for (int press = 0; press < 4 && (press < 2 || AnyDown()); ++press) {
        for (const Seen& cap : Caps())
            if (!IsDown(cap) && cap.Name() != last) {
                last = cap.Name();
                co_await finger.Tap(cap);
                break;
            }
        co_await Seconds(0.6f);
    }
    Expect(!AnyDown(), "a wrong pair pops every key up");
    ExpectNotWon();

    std::map<std::string, std::vector<Seen>> kinds;
    for (const Seen& cap : Caps())
        kinds[cap.Name()].push_back(cap);
    for (const auto& [kind, pair] : kinds)
        for (const Seen& cap : pair) {
            co_await finger.Tap(cap);
            co_await Seconds(0.3f);
        }
    co_await Seconds(0.5f);
}
