#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The basket runs along the bottom of the screen; what lies in it is collected.
constexpr float basketTop = 440;

bool InBasket(Seen thing)
{
    return thing.Position().y < basketTop;
}

/// Moves aside whatever stands in front of a thing that has landed behind it.
Routine Uncover(Seen hidden)
{
    for (const Seen& thing : page.With("PlantAppleItemController")) {
        if (thing == hidden || !thing.IsShown() || !thing.Bounds().Contains(hidden.Position()) || !thing.Grip())
            continue;
        const float aside = thing.Position().x < 720 ? 330.f : -330.f;
        co_await finger.Carry(thing, thing.Position() + Vec2(aside, 0));
        co_return;
    }
}

/// The first thing of a kind that lies about on the farm, once it has come to rest.
Routine Await(std::string kind, Seen& found)
{
    found = {};
    for (int tries = 0; !found; ++tries) {
        co_await Seconds(0.2f);
        Seen hidden;
        for (const Seen& thing : page.Children(kind)) {
            if (InBasket(thing))
                continue;
            if (thing.Grip()) {
                found = thing;
                break;
            }
            hidden = thing;
        }
        if (!found && hidden && tries > 5)
            co_await Uncover(hidden);
        if (found) {
            // Something that has only just come out may still be hopping.
            const Vec2 seen = found.Position();
            co_await Seconds(0.2f);
            if (!found || Distance(found.Position(), seen) > 1)
                found = {};
        }
    }
}

/// The growth stage that a field shows, or none.
std::string Stage(Seen field)
{
    for (const Seen& stage : field["Item"].Children("State"))
        return stage.Name();
    return "";
}

/// Pours a full bucket on a field and watches its ring: the field grows 1.3 s after the drop, and takes water again
/// once the ring has gone, at 1.6 s.
Routine Pour(Seen bucket, Seen field)
{
    constexpr double grows = 1.3, rests = 1.6, frames = 2.5 * Time::frameSeconds;
    const Seen ring = field["Progress"];
    while (ring.IsShown())
        co_await NextFrame();
    const std::string before = Stage(field);
    co_await finger.Press(bucket);
    co_await finger.Bring(bucket, field);
    const double dropped = Time::Now();
    co_await finger.Release();
    Expect(ring.IsShown(), "the ring to show as the water is poured");
    while (Stage(field) == before)
        co_await NextFrame();
    Expect(std::abs(Time::Now() - dropped - grows) < frames, "the field to grow 1.3 s after the water is poured");
    while (ring.IsShown())
        co_await NextFrame();
    Expect(std::abs(Time::Now() - dropped - rests) < frames, "the ring to go 1.6 s after the water is poured");
}

/// Fills a bucket at the well and pours it on the field, waiting out the rings of both.
Routine Water(Seen field)
{
    Seen bucket;
    co_await Await("Bucket_Empty", bucket);
    co_await finger.Carry(bucket, page["well"]);
    co_await Seconds(1.2f);
    co_await Await("Bucket_Full", bucket);
    co_await Pour(bucket, field);
    co_await Seconds(0.2f);
}

Routine Grow(Seen field)
{
    Seen seed;
    co_await Await("Seed", seed);
    co_await finger.Carry(seed, field);
    for (int i = 0; i < 5; ++i)
        co_await Water(field);
}

Routine Collect(int count)
{
    for (int i = 0; i < count; ++i) {
        Seen apple;
        co_await Await("Apple", apple);
        co_await finger.Carry(apple, Vec2(720, basketTop / 2));
        co_await Seconds(0.3f);
    }
}

} // namespace

PLAYTHROUGH(PlantApplePage)
{
    const Seen field1 = page["field1"], field2 = page["field2"];
    // An empty bucket does nothing for a bare field: it hops away.
    co_await finger.Carry(page["Bucket_Empty1"], field1);
    co_await Seconds(0.5f);
    ExpectNotWon();

    co_await Grow(field1);
    co_await Seconds(0.6f);
    Seen apple;
    co_await Await("Apple", apple);
    co_await finger.Carry(apple, page["pig"]);
    co_await Seconds(1.5f);
    co_await Collect(2);
    co_await Grow(field2);
    co_await Seconds(0.6f);
    co_await Collect(3);
}
