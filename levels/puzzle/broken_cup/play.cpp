#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float middle = 720;
/// The painting goes once round in twice this.
constexpr float halfRound = 1188;
/// A height of the belly, above its holes.
constexpr float turnHeight = 2080;
constexpr float stroke = 560;

Seen HoleOf(const std::string& piece)
{
    for (const char* area : {"Mask/Area01/", "Mask/Area02/"})
        if (const Seen hole = page.Find(area + piece))
            return hole;
    throw std::runtime_error(piece + " has no hole");
}

/// Turns the belly until the hole faces the player.
Routine Face(Seen hole)
{
    for (int strokes = 0; strokes < 12; ++strokes) {
        float aside = middle - hole.Position().x;
        if (std::abs(aside) < 200)
            co_return;
        if (aside > halfRound)
            aside -= 2 * halfRound;
        else if (aside < -halfRound)
            aside += 2 * halfRound;
        const float along = std::clamp(aside, -stroke, stroke);
        co_await finger.Drag(Vec2(middle - along / 2, turnHeight), Vec2(middle + along / 2, turnHeight));
        co_await Seconds(0.2f);
    }
    throw std::runtime_error(hole.Name() + " does not come round");
}

/// Drops a shard on its hole, or as near to it as asked, and says whether it settled.
Routine Mend(Seen piece, Vec2 off = {})
{
    const Seen hole = HoleOf(piece.Name());
    co_await Face(hole);
    co_await finger.Carry(piece, hole.Position() + off);
    co_await Seconds(0.5f);
}

} // namespace

PLAYTHROUGH(BrokenCupPage)
{
    co_await Seconds(1.5f); // the shards tumble onto the bench
    // Two shards broke along one crack; the wrong one does not go into the other's hole. Shown while both lie loose,
    // with both holes open: a mended shard is gone from the bench.
    const Seen lotusLeft = page.Find("Piece3"), lotusRight = page.Find("Piece4");
    if (lotusLeft.IsShown() && lotusRight.IsShown() && lotusLeft.Grip() && lotusRight.Grip()) {
        co_await Mend(lotusRight, HoleOf("Piece3").Position() - HoleOf("Piece4").Position());
        Expect(lotusRight.IsShown(), "a shard not to go into another's hole");
        co_await Seconds(1);
        ExpectNotWon();

        // Dropped a little towards its neighbour's empty hole, a shard still settles into its own.
        co_await Mend(lotusLeft, {28, 0});
        Expect(!lotusLeft.IsShown(), "a shard that also lies over a neighbour's hole to settle into its own");
    }

    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (const Seen& piece : page.Children("Piece"))
            if (piece.IsShown() && piece.Grip())
                co_await Mend(piece);
}
