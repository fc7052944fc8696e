#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UICalculatorPage)
{
    const Seen loose = page["chipNode"], spring = page["calculater/spine_e"];
    // A "=" key that has sprung out is out of sight until it lands.
    co_await Until([&] { return !spring.IsShown(); });
    std::map<std::string, Seen> keys;
    for (const Seen& key : page.With("Key_CalculaterController"))
        keys[key.Name()] = key;
    const auto slotOf = [&](const std::string& name) { return page.Find(name + "_"); };
    const auto putBack = [&](const std::string& name) { return finger.Carry(keys.at(name), slotOf(name)); };
    const Seen equals = keys.at("e");

    // How many keys have gone in so far cannot be seen, so only a calculator as it came shows the spring.
    if (IsUntouched()) {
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
    }

    // Keys that were put in, even in a wrong place, are taken out and home; the "=" is put back once it has landed. A
    // key that lies under another waits for a later round, when the one on top has gone home.
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (const char* name : {"k7", "k5", "plus", "k0", "e"}) {
            co_await Until([&] { return equals.IsShown(); });
            const Seen key = keys.at(name);
            if (!IsWon() && key.Parent() != slotOf(name) && key.Grip())
                co_await putBack(name);
            co_await Seconds(0.3f);
        }
}
