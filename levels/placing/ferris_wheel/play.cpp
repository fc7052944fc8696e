/*
 * Plays the ferris wheel through by finding the cabin at rest at the bottom, picking a free seat
 * in it and carrying a passenger there, round after round until the win. One passenger of another
 * cabin is tried along the way, to see it thrown out and its seat freed.
 */
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::vector<Seen> Cabins()
{
    return page["Fence/FerrisWheel"].Children("Site");
}

/// The cabin at the boarding point, once the wheel has come to rest.
Routine WaitForBoarding(Seen& cabin)
{
    // Looks for about four seconds at most; if the wheel never rests, the caller's cabin stays
    // empty and ends the playthrough.
    for (int look = 0; look < 40 && !IsWon(); ++look) {
        Seen lowest;
        for (const Seen& candidate : Cabins())
            if (!lowest || candidate.Position().y < lowest.Position().y)
                lowest = candidate;
        const Vec2 was = lowest.Position();
        co_await Seconds(0.1f);
        // A cabin that moves less than 1 in a tenth of a second counts as standing still.
        if (Distance(lowest.Position(), was) < 1) {
            cabin = lowest;
            co_return;
        }
    }
}

std::string NumberOf(const Seen& thing, std::size_t at)
{
    // The number follows the prefix, so at is 4 for "Site07" and 5 for "Emoji07".
    return thing.Name().substr(at, 2);
}

/// A passenger still on the lawn (or in the air) whose cabin number is, or is not, the one given.
Seen Waiting(const std::string& number, bool own)
{
    for (const Seen& passenger : page.Children("Emoji"))
        if ((NumberOf(passenger, 5) == number) == own)
            return passenger;
    return {};
}

Routine Seat(Seen passenger, Seen seat)
{
    co_await WaitForGrip(passenger);
    co_await finger.Carry(passenger, seat);
    // Outlasts the glide of 0.1 seconds into the seat, after which the passenger is judged.
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(FerrisWheelPage)
{
    co_await Seconds(0.5f);
    bool mistaken = false;
    // Twelve cabins of two seats need 24 rounds, and the stranger one more; the rest allow for
    // waiting.
    for (int round = 0; round < 60 && !IsWon(); ++round) {
        Seen cabin;
        co_await WaitForBoarding(cabin);
        if (!cabin || IsWon())
            break;
        const std::string number = NumberOf(cabin, 4);
        Seen free;
        for (const Seen& seat : cabin.Children("Pos"))
            if (seat.Children().empty())
                free = seat;
        if (!free) {
            co_await Seconds(0.3f);
            continue;
        }
        // Someone of another cabin squeezes in first, and is thrown out again.
        if (!mistaken) {
            // If no stranger can be gripped now, mistaken stays false and the trial is left for a
            // later round.
            if (const Seen stranger = Waiting(number, false); stranger && stranger.Grip()) {
                mistaken = true;
                co_await Seat(stranger, free);
                co_await Seconds(1);
                Expect(stranger.Parent() == page, "a passenger of another cabin to be thrown out");
                Expect(free.Children().empty(), "the seat to be free again");
                ExpectNotWon();
                continue;
            }
        }
        const Seen passenger = Waiting(number, true);
        Expect(static_cast<bool>(passenger), "a passenger left for the open cabin");
        co_await Seat(passenger, free);
        Expect(passenger.Parent() == free, "a passenger to stay in its own cabin");
    }
}
