#pragma once

// What play-throughs of levels with loose pieces on a table share: carrying a held piece by its pivot, and
// finding a free spot to put a piece aside.

#include <algorithm>
#include <span>
#include <vector>

#include "tools/playtest/play/Play.h"

namespace playtest {

/// Moves the held piece's pivot to a point, keeping the finger where it took the piece.
inline Routine BringPivotTo(Seen piece, Vec2 to, float seconds)
{
    const Vec2 grip = finger.Position() - piece.Position();
    const Vec2 at = to + grip;
    co_await finger.MoveTo(at, seconds);
}

/// The first of the spots where a box of that size about it meets none of the other pieces; the first spot when all
/// are taken.
inline Vec2 FreeSpot(std::span<const Vec2> spots, Vec2 size, const std::vector<Seen>& pieces, const Seen& piece)
{
    for (const Vec2 spot : spots) {
        const Rect there = Rect::Around(spot, size);
        const bool taken = std::ranges::any_of(
            pieces, [&](const Seen& other) { return other != piece && other.SolidBounds().Overlaps(there); });
        if (!taken)
            return spot;
    }
    return spots.front();
}

} // namespace playtest
