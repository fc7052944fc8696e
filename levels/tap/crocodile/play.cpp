#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsMouthOpen()
{
    const Seen tooth = page["down"].Children("tooth").front();
    return tooth.Grip().has_value() && tooth.Bounds().Size().y > 120;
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
    for (const Seen& tooth : page["down"].Children("tooth"))
        if (tooth["mark"].PictureName() == mark)
            return tooth;
    Expect(false, "a tooth for every number");
    return {};
}

} // namespace

PLAYTHROUGH(UICrocodilePage)
{
    // The lamps may have begun before the eyes were on them; a tooth seen lit later than first is wrong to start with.
    std::map<int, std::string> seen;
    co_await WatchTheLamps(seen);
    Expect(!seen.empty() && seen.rbegin()->first > 0, "some lamp seen after the first");
    co_await finger.Tap(ToothFor(seen.rbegin()->second));
    co_await Seconds(0.4f);
    ExpectNotWon();

    // The crocodile bites and lights a new order, watched from its start.
    co_await WatchTheLamps(seen);
    Expect(seen.size() == 5, "all five lamps seen");
    for (const auto& [place, lamp] : seen) {
        co_await finger.Tap(ToothFor(lamp));
        co_await Seconds(0.35f);
    }
}
