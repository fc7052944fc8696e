#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int plateCount = 5;

Seen Plate(int number)
{
    return page["Plate" + std::to_string(number)];
}

/// Upright in the middle, where it can no longer be taken.
bool IsStacked(Seen plate)
{
    const float angle = std::fmod(plate.Angle() + 360, 360.f);
    return Distance(plate.Position(), page.Position()) < 3 && std::min(angle, 360 - angle) < 0.5f &&
           !plate.Has("Collider2D");
}

/// Moves aside the loose plates that lie over this one until a finger can take it.
Routine Uncover(Seen plate)
{
    const std::vector<Vec2> aside{{-470, 950}, {470, 950}, {-470, -950}, {470, -950}, {-470, 0}};
    size_t next = 0;
    for (int round = 0; round < plateCount && !plate.Grip(); ++round)
        for (int number = plateCount; number >= 1; --number) {
            const Seen other = Plate(number);
            if (other != plate && !IsStacked(other) && other.Grip() && other.Bounds().Overlaps(plate.Bounds())) {
                const Vec2 spot = aside[next++ % aside.size()];
                co_await finger.Carry(other, page.PointAt(spot.x, spot.y));
                break;
            }
        }
}

} // namespace

PLAYTHROUGH(StackPlatesPage)
{
    int next = 1;
    while (next <= plateCount && IsStacked(Plate(next)))
        ++next;

    // The last plate first, right on the mat: it is not its turn, so it only lies there.
    if (next < plateCount && !IsStacked(Plate(plateCount))) {
        const Seen early = Plate(plateCount);
        co_await Uncover(early);
        co_await finger.Carry(early, page.Position());
        co_await Seconds(0.6f);
        Expect(!IsStacked(early), "a plate out of turn to stay off the stack");
        ExpectNotWon();
    }

    for (; next <= plateCount; ++next) {
        const Seen plate = Plate(next);
        if (IsStacked(plate))
            continue;
        co_await Uncover(plate);
        co_await finger.Carry(plate, page.Position());
        co_await Seconds(0.6f);
        Expect(IsStacked(plate), "the plate whose turn it is to go on the stack");
    }
}
