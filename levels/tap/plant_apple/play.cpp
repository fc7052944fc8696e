#include <array>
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

/// A thing of a kind that lies about on the farm within reach; none when there is none.
Seen Loose(const std::string& kind)
{
    for (const Seen& thing : page.Children(kind))
        if (!InBasket(thing) && thing.Grip())
            return thing;
    return {};
}

/// How far a field has grown: 0 while it is bare, 5 when it bears apples.
int StageOf(Seen field)
{
    for (int stage = 5; stage > 0; --stage)
        if (field["Item"]["State0" + std::to_string(stage)].IsShown())
            return stage;
    return 0;
}

/// Farms from whatever the farm now holds, as a player who comes back to it: waters what grows, plants seeds, fills
/// buckets, and sends apples to the basket, or one to the pig when a seed is wanted.
Routine FarmOn()
{
    constexpr int basketSize = 5;
    const Seen fields[] = {page["field1"], page["field2"]};
    // What was dragged up to the screen's edges is brought back to the middle of the farm first, since what it gives
    // comes out beside it, and what was left on top of another is set apart: whatever is dropped on the one would fall
    // on the other.
    const Rect middle{{200, 900}, {1240, 2500}};
    const Vec2 spots[] = {{400, 1300}, {1040, 1300}, {400, 2100}, {1040, 2100}};
    const std::array<Seen, 4> fixtures = {fields[0], fields[1], page["well"], page["pig"]};
    constexpr float apart = 450;
    const auto isFree = [&](Vec2 spot, Seen mover) {
        return std::ranges::none_of(fixtures, [&](Seen other) {
            return other != mover && (Distance(other.Position(), spot) < apart || other.Bounds().Contains(spot));
        });
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const Seen& thing : fixtures) {
            if (middle.Contains(thing.Position()) && isFree(thing.Position(), thing))
                continue;
            const auto spot = std::ranges::find_if(spots, [&](Vec2 spot) { return isFree(spot, thing); });
            if (spot == std::end(spots))
                continue;
            if (!thing.Grip())
                co_await Uncover(thing);
            if (thing.Grip())
                co_await finger.Carry(thing, *spot);
            co_await Seconds(0.5f);
        }
    }
    for (int step = 0; step < 200 && !IsWon(); ++step) {
        co_await Seconds(0.5f);
        const auto isBusy = [](Seen thing) { return thing["Progress"].IsShown(); };
        Seen growing, bare;
        for (const Seen& field : fields) {
            if (isBusy(field))
                continue;
            if (StageOf(field) > 0 && !growing)
                growing = field;
            if (StageOf(field) == 0 && !bare)
                bare = field;
        }
        const auto inBasket = std::ranges::count_if(page.Children("Apple"), InBasket);
        if (const Seen full = Loose("Bucket_Full"); full && growing) {
            if (!growing.Grip())
                co_await Uncover(growing);
            co_await finger.Carry(full, growing);
        } else if (const Seen seed = Loose("Seed"); seed && bare) {
            if (!bare.Grip())
                co_await Uncover(bare);
            co_await finger.Carry(seed, bare);
        } else if (const Seen apple = Loose("Apple")) {
            const bool wantsSeed = !Loose("Seed") && std::ranges::none_of(fields, StageOf) &&
                                   inBasket + std::ssize(page.Children("Apple")) - inBasket < basketSize;
            co_await finger.Carry(apple, wantsSeed ? Spot(page["pig"]) : Spot(Vec2(720, basketTop / 2)));
        } else if (const Seen empty = Loose("Bucket_Empty"); empty && growing && !isBusy(page["well"])) {
            // The well may have been dragged under something.
            if (!page["well"].Grip())
                co_await Uncover(page["well"]);
            co_await finger.Carry(empty, page["well"]);
        } else {
            // Nothing to do in sight: something may lie behind another thing.
            for (const char* kind : {"Bucket", "Seed", "Apple"})
                for (const Seen& thing : page.Children(kind))
                    if (!InBasket(thing) && !thing.Grip())
                        co_await Uncover(thing);
        }
    }
}

} // namespace

PLAYTHROUGH(PlantApplePage)
{
    if (!IsUntouched()) {
        co_await FarmOn();
        co_return;
    }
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
