#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UICalculatorPage)
{
    const Seen loose = page["chipNode"], spring = page["calculater/spine_e"];
    std::map<std::string, Seen> keys;
    for (const Seen& key : loose.Children())
        keys[key.Name()] = key;
    const auto putBack = [&](const std::string& name) {
        const Seen key = keys.at(name), slot = page[name + "_"];
        return finger.Carry(key, slot);
    };

    // A "7" does not go where the "5" was.
    const Seen seven = keys.at("k7"), placeOfFive = page["k5_"];
    co_await finger.Carry(seven, placeOfFive);
    co_await Seconds(0.3f);
    Expect(seven.Parent() == loose, "a key let go on another key's place to stay loose");

    // The third key home flings the "=" out; the rest go in while it is in the air, and that is no win.
    for (const char* name : {"e", "k7", "k5"})
        co_await putBack(name);
    Expect(spring.IsShown(), "the = key to spring out");
    for (const char* name : {"plus", "k0"})
        co_await putBack(name);
    Expect(spring.IsShown(), "the last key to go in before the = key lands");
    co_await Seconds(0.2f);
    ExpectNotWon();

    const Seen equals = keys.at("e");
    co_await Until([&] { return equals.IsShown(); });
    co_await putBack("e");
}
