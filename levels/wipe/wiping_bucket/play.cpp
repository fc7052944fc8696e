#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// The stains that lie wholly on the side of the pail that faces the player.
std::vector<Seen> FacingStains(const Rect& face)
{
    std::vector<Seen> facing;
    for (const Seen& stain : page.Descendants("Stain"))
        if (const Rect box = stain.Bounds(); box.min.x > face.min.x && box.max.x < face.max.x)
            facing.push_back(stain);
    return facing;
}

/// Wipes a stain row by row with the sponge's middle, which trails the finger by where it was gripped.
Routine Wipe(Seen stain, Vec2 grip)
{
    constexpr float rowGap = 50;
    for (int pass = 0; pass < 4 && stain.IsShown(); ++pass) {
        co_await RubOver(stain.Bounds(), rowGap, grip);
        co_await Seconds(0.3f);
    }
}

/// Turns the pail a third of a panel to the left, by a part of its side that the sponge does not cover.
Routine Turn(const Rect& face)
{
    const Rect sponge = page["Sponge"].Bounds();
    Vec2 from{face.max.x - 120, face.min.y + 200};
    if (sponge.Grown(20).Contains(from))
        from.y = face.max.y - 200;
    co_await finger.Drag(from, from - Vec2(380, 0), 0.5f);
    co_await Seconds(0.2f);
}

} // namespace

PLAYTHROUGH(WipingBucketPage)
{
    const Seen bucket = page["Bucket"];
    const Rect face = bucket.Bounds();
    // Scrubbing the paving beside the pail cleans nothing.
    co_await finger.Press(page["Sponge"]);
    co_await finger.MoveBy({0, 250}, 0.3f);
    co_await finger.MoveBy({200, 0}, 0.3f);
    co_await finger.Release();
    co_await Seconds(0.3f);
    ExpectNotWon();

    for (int turn = 0; turn < 16 && !IsWon(); ++turn) {
        if (const std::vector<Seen> facing = FacingStains(face); !facing.empty()) {
            const Seen sponge = page["Sponge"];
            co_await finger.Press(sponge);
            const Vec2 grip = finger.Position() - sponge.Centre();
            for (const Seen& stain : facing)
                co_await Wipe(stain, grip);
            co_await finger.Release();
            co_await Seconds(0.3f);
        }
        if (!IsWon())
            co_await Turn(face);
    }
}
