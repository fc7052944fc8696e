#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Pulls the string straight back by so many pixels and lets go.
Routine Shoot(float pull)
{
    const Seen grip = page["arch/center"];
    co_await finger.Press(grip);
    co_await finger.MoveBy({0, -pull}, 0.6f);
    co_await Seconds(0.3f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(ArcheryPage)
{
    // A light pull: the arrow stops well short of the target, and comes back.
    co_await Shoot(150);
    co_await Seconds(2.5f);
    ExpectNotWon();
    Expect(page["arch/arrow"].IsShown(), "the arrow to come back to the bow");

    // Then a full draw, corrected by how far each shot fell short or went long.
    float pull = 380;
    while (true) {
        co_await Shoot(pull);
        co_await Seconds(0.3f);
        const float error = page["target"].Position().y - page["arrow"].Position().y;
        pull += error * 0.3f;
        co_await Seconds(2.5f);
    }
}
