#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Where a screen point lies as seen from the lamp, in the beam's own degrees: 0 straight down, positive to the right.
float BearingFrom(Vec2 lamp, Vec2 point)
{
    return std::atan2(point.x - lamp.x, lamp.y - point.y) * 180 / 3.14159265f;
}

std::vector<Seen> Loot()
{
    std::vector<Seen> loot;
    for (const Seen& item : page["Box"].Children())
        if (item.Tag() == "loot")
            loot.push_back(item);
    return loot;
}

} // namespace

PLAYTHROUGH(StealMoneyPage)
{
    const Seen beam = page["Light/Warning"];
    const Seen hand = page["hand"];
    const Vec2 lamp = beam.Position();
    const auto beamBearing = [&] { return BearingFrom(lamp, beam.PointAt(0, -1000)); };
    // The grabber first comes to rest.
    Vec2 rest = hand.Position();
    for (int still = 0; still < 10; rest = hand.Position()) {
        co_await NextFrame();
        still = Distance(hand.Position(), rest) < 1 ? still + 1 : 0;
    }
    const auto waitForRest = [&]() -> Routine {
        co_await Seconds(0.3f);
        while (Distance(hand.Position(), rest) > 2)
            co_await NextFrame();
        co_await Seconds(0.1f);
    };

    // Sent for a piece that the beam is on, the grabber is caught: the alarm flashes and it comes back empty.
    for (bool caught = false; !caught;) {
        const std::size_t before = Loot().size();
        for (bool sent = false; !sent;) {
            co_await NextFrame();
            for (const Seen& item : Loot())
                if (!sent && std::abs(BearingFrom(lamp, item.Position()) - beamBearing()) < 3) {
                    co_await finger.Tap(item.Position());
                    sent = true;
                }
        }
        bool alarm = false;
        bool hauled = false;
        co_await Seconds(0.1f);
        while (Distance(hand.Position(), rest) > 2) {
            alarm = alarm || beam.Tint().g < 0.9f;
            hauled = hauled || hand.Position().y < rest.y - 100;
            co_await NextFrame();
        }
        co_await Seconds(0.1f);
        caught = alarm && !hauled;
        if (caught)
            Expect(Loot().size() == before, "a caught grabber to drop what it held");
    }
    ExpectNotWon();

    // Then each piece is taken while the beam sweeps elsewhere, judged from where it is going.
    while (!IsWon()) {
        const float a0 = beamBearing();
        co_await NextFrame();
        const float a1 = beamBearing();
        const float speed = (a1 - a0) * 60;
        const std::vector<Seen> loot = Loot();
        Seen best;
        float bestMargin = 0;
        for (const Seen& item : loot) {
            const float bearing = BearingFrom(lamp, item.Position());
            float margin = 180;
            for (float t = 0; t <= 0.8f; t += 0.1f)
                margin = std::min(margin, std::abs(std::clamp(a1 + speed * t, -28.0f, 28.0f) - bearing));
            if (margin > bestMargin) {
                bestMargin = margin;
                best = item;
            }
        }
        if (!best || bestMargin < 16)
            continue;
        co_await finger.Tap(best.Position());
        co_await waitForRest();
    }
    // The grabber took only loot: the chest still stands whole.
    for (const char* part : {"Box/wall-left", "Box/wall-right", "Box/floor-chest"})
        Expect(page[part].IsShown(), "the chest's walls and floor to stay");
}
