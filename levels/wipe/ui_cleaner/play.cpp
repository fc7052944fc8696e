#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Litter left on the floor, the spider among it.
std::vector<Seen> Litter()
{
    return page["waste"].Children();
}

/// The nozzle's pivot lies above its mouth; litter is met with the brush.
Vec2 Above(Vec2 point)
{
    return point + Vec2(0, 40);
}

} // namespace

PLAYTHROUGH(UICleanerPage)
{
    const Seen head = page["head"];
    const Seen button = page["machine/button"];
    const Seen effect = page["head/spine_effect"];

    // The machine is off: the nozzle swept over litter takes nothing.
    if (effect.IsShown()) {
        co_await finger.Tap(button);
        co_await Seconds(0.3f);
    }
    {
        const std::vector<Seen> before = Litter();
        const Seen piece = before.front();
        co_await finger.Press(head);
        co_await finger.Bring(head, Above(piece.Position()));
        co_await finger.MoveBy({80, 0}, 0.5f);
        co_await Seconds(0.6f);
        co_await finger.Release();
        Expect(Litter().size() == before.size(), "a switched-off cleaner to take nothing");
        ExpectNotWon();
    }

    // Switched on, the nozzle is held on each piece in turn; the spider is followed until it is caught.
    co_await finger.Tap(button);
    co_await Seconds(0.3f);
    Expect(effect.IsShown(), "the switch to start the machine");
    for (int round = 0; round < 60 && !Litter().empty() && !IsWon(); ++round) {
        const std::vector<Seen> left = Litter();
        Seen piece = left.front();
        for (const Seen& one : left)
            if (one.Name() != "spine_Spider") {
                piece = one;
                break;
            }
        co_await finger.Press(head);
        for (int frame = 0; frame < 120 && piece.IsShown(); ++frame) {
            const Vec2 way = Above(piece.Position()) - head.Position();
            if (Length(way) < 30)
                break;
            co_await finger.Steer(way + finger.Position(), 1800);
        }
        co_await Seconds(0.5f);
        // Resting on it since before the switch, the nozzle must leave it and come back.
        if (piece.IsShown() && piece.Name() != "spine_Spider") {
            co_await finger.MoveBy({0, 320}, 0.3f);
            co_await finger.MoveBy({0, -320}, 0.3f);
            co_await Seconds(0.5f);
        }
        co_await finger.Release();
    }
    Expect(Litter().empty(), "the floor to be clear");
    co_await Seconds(2);
}
