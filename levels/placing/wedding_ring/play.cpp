#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Above a finger's tip, clear of it, where a ring is free.
Vec2 Above(const Seen& finger)
{
    const Rect box = finger.Bounds();
    return {finger.Position().x, box.max.y + 160};
}

/// Takes the ring straight up, off whatever finger it is on and above all their tips, and holds it there, free.
Routine LiftOff(const Seen& ring)
{
    const float clear = Above(page["finger3"]).y + 60;
    co_await finger.Press(ring);
    co_await finger.MoveBy({0, std::max(clear - ring.Position().y, 0.f) + 60}, 0.6f);
}

} // namespace

PLAYTHROUGH(WeddingRingPage)
{
    const Seen ring = page["ring"];
    const Seen thumb = page["finger1"];
    const Seen middle = page["finger3"];
    const Seen ringFinger = page["finger4"];

    // Onto the middle finger and all the way down it: the wrong finger.
    co_await LiftOff(ring);
    co_await finger.Bring(ring, Above(middle));
    co_await finger.Bring(ring, middle.Position() - Vec2(0, 250));
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(std::abs(ring.Position().x - middle.Position().x) < 5, "a ring on a finger to keep to it");

    // Then onto the thumb, where it settles at its rest.
    co_await LiftOff(ring);
    co_await finger.Bring(ring, Above(thumb) + Vec2(-150, 0));
    co_await finger.Bring(ring, thumb.Position());
    co_await finger.Release();
    co_await Seconds(0.6f);
    Expect(Distance(ring.Position(), thumb.Position()) < Distance(ring.Position(), page["finger2"].Position()),
           "a ring let go on the thumb to settle on it");
    ExpectNotWon();

    // Up off the thumb, over the ring finger, and down it.
    co_await LiftOff(ring);
    co_await finger.Bring(ring, Above(ringFinger));
    co_await finger.Bring(ring, ringFinger.Position() - Vec2(0, 400));
    co_await finger.Release();
}
