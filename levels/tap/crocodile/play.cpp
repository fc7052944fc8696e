#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float raisedTooth = 120;

std::vector<Seen> Teeth()
{
    return page["down"].Children("tooth");
}

/// The teeth stand up when the jaw comes to rest; a pressed one sinks, but not all five while the mouth stays open.
bool IsMouthOpen()
{
    for (const Seen& tooth : Teeth())
        if (tooth.Bounds().Size().y > raisedTooth && tooth.Grip().has_value())
            return true;
    return false;
}

/// Watches the sign until the crocodile has opened wide, and notes the picture of each lamp while it is bright.
Routine WatchTheLamps(std::map<int, std::string>& seen)
{
    seen.clear();
    const std::vector<Seen> lamps = page["NumPanel"].Children();
    while (!IsMouthOpen()) {
        for (int k = 0; k < static_cast<int>(lamps.size()); ++k)
            if (lamps[k].Tint().a > 0.9f)
                seen[k] = lamps[k].PictureName();
        co_await NextFrame();
    }
    co_await Seconds(0.3f);
}

/// The tooth that carries the number of a lit lamp's picture ("num3-lit").
Seen ToothFor(const std::string& lampPicture)
{
    const std::string mark = "badge" + lampPicture.substr(3, 1);
    for (const Seen& tooth : Teeth())
        if (tooth["mark"].PictureName() == mark)
            return tooth;
    Expect(false, "a tooth for every number");
    return {};
}

/// Presses one tooth until the crocodile bites: the same number is never right twice in a row, so a second press is
/// wrong if the first was not. When the first was the last one wanted, that is the win.
Routine MakeItBite(const Seen& tooth)
{
    for (int press = 0; press < 2 && IsMouthOpen() && !IsWon(); ++press) {
        co_await finger.Tap(tooth);
        co_await Seconds(0.4f);
    }
}

} // namespace

PLAYTHROUGH(UICrocodilePage)
{
    std::map<int, std::string> seen;
    if (IsUntouched()) {
        // The lamps may have begun before the eyes were on them; a tooth seen lit later than first is wrong to start
        // with.
        co_await WatchTheLamps(seen);
        Expect(!seen.empty() && seen.rbegin()->first > 0, "some lamp seen after the first");
        co_await finger.Tap(ToothFor(seen.rbegin()->second));
        co_await Seconds(0.4f);
        ExpectNotWon();
    } else {
        // Whatever was left, the order may have been shown only in part or some teeth pressed already: the eyes wait
        // for the mouth to open and make it bite unless the whole order was seen from its start.
        co_await WatchTheLamps(seen);
        if (seen.size() == 5) {
            for (const auto& [place, lamp] : seen) {
                co_await finger.Tap(ToothFor(lamp));
                co_await Seconds(0.35f);
            }
            co_return;
        }
        co_await MakeItBite(Teeth().front());
        if (IsWon())
            co_return;
    }

    // The crocodile bites and lights a new order, watched from its start.
    co_await WatchTheLamps(seen);
    Expect(seen.size() == 5, "all five lamps seen");
    for (const auto& [place, lamp] : seen) {
        co_await finger.Tap(ToothFor(lamp));
        co_await Seconds(0.35f);
    }
}
