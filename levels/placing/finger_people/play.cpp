#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The places: the outlines on the puppets, named after the piece that belongs there.
std::vector<Seen> Places()
{
    std::vector<Seen> places;
    for (const Seen& child : page.Children())
        if (child.Name().starts_with("Hat") || child.Name() == "EyeMask")
            if (!child.Has("FingerPeopleController"))
                places.push_back(child);
    return places;
}

Seen PlaceOf(const std::string& name)
{
    for (const Seen& place : Places())
        if (place.Name() == name)
            return place;
    return {};
}

bool IsOnAPlace(const Seen& piece)
{
    return piece.Parent() != page;
}

bool IsRight(const Seen& piece)
{
    return piece.Parent().Name() == piece.Name();
}

/// Somewhere on the felt mat on the table, clear of the puppets.
Vec2 Aside()
{
    return page["theatre"].PointAt(0, -900);
}

Routine Put(const Seen& piece, const Seen& place)
{
    co_await finger.Carry(piece, place);
    co_await Seconds(0.8f);
}

} // namespace

PLAYTHROUGH(FingerPeoplePage)
{
    co_await Seconds(1);
    const std::vector<Seen> pieces = page.With("FingerPeopleController");

    // A hat on a puppet that it does not belong to: it sits there, wrong.
    for (const Seen& hat : pieces) {
        if (!hat.Name().starts_with("Hat") || IsOnAPlace(hat) || !hat.Grip())
            continue;
        Seen wrong;
        for (const Seen& place : Places())
            if (place.Name().starts_with("Hat") && place.Name() != hat.Name() && place.Children().empty())
                wrong = place;
        if (!wrong)
            break;
        co_await Put(hat, wrong);
        Expect(hat.Parent() == wrong, "a hat to sit on any free hat place");
        ExpectNotWon();
        // Pulled off in one quick stroke, it drops onto the table instead of going back to that puppet.
        co_await finger.Swipe(hat, Aside() - hat.Position(), 0.05f);
        co_await Seconds(1.5f);
        Expect(!IsOnAPlace(hat), "a hat pulled off quickly to drop onto the table");
        break;
    }

    // Each piece onto its own place; one that sits there already is taken off first.
    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (const Seen& piece : pieces) {
            if (IsWon() || IsRight(piece))
                continue;
            const Seen place = PlaceOf(piece.Name());
            for (const Seen& other : place.Children())
                if (other.Grip()) {
                    co_await finger.Carry(other, Aside());
                    co_await Seconds(1);
                }
            // One that random play flung up out of reach comes back first.
            co_await WaitForGrip(piece);
            if (place.Children().empty() && piece.Grip())
                co_await Put(piece, place);
        }
}
