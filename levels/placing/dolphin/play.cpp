#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The height at which the finger sweeps, clear of the overlay and the hint card.
constexpr float sweepY = 1300;
constexpr float leftX = 100, rightX = 1340;
constexpr float step = 5;

struct Look {
    /// Pixels dragged to the right since the sweep began.
    float dragged;
    /// The pieces' widths on the screen, added up. Turned away from square, each piece tumbles and shows its height
    /// or its edge across, so this is least where all stand square.
    float widths;
    /// The tail piece lies to the left of the head piece: the picture is not seen from behind.
    bool facing;
};

Look LookAt(float dragged)
{
    const std::vector<Seen> pieces = page["dolphin"].Children("piece");
    float widths = 0;
    for (const Seen& piece : pieces)
        widths += piece["face"].Bounds().Size().x;
    return {dragged, widths, pieces.front().Position().x < pieces.back().Position().x};
}

/// One stroke from `from` by `by` pixels, looking at every step.
Routine Stroke(float from, float by, float draggedBefore, std::vector<Look>& looks)
{
    co_await finger.Press(Vec2(from, sweepY));
    const float sign = by > 0 ? 1.f : -1.f;
    for (float moved = step; moved <= std::abs(by); moved += step) {
        co_await finger.MoveTo(Vec2(from + sign * moved, sweepY), 0.02f);
        looks.push_back(LookAt(draggedBefore + sign * moved));
    }
}

/// Drags the turn on by `by` pixels in strokes across the screen, letting go at the end of each.
Routine DragBy(float by)
{
    std::vector<Look> unused;
    while (std::abs(by) >= step) {
        const float part = std::clamp(by, leftX - rightX, rightX - leftX);
        co_await Stroke(part > 0 ? leftX : rightX, part, 0, unused);
        co_await finger.Release();
        by -= part;
    }
}

/// Drags back to the left step by step from a turn a little past the right one, watching the pieces as an eye
/// would, and lets go where they stood most square: a stroke's turn follows the finger, but where one stroke ends
/// and the next begins may lose a step.
Routine SettleOnSquare()
{
    constexpr float search = 120;
    std::vector<Look> looks;
    co_await finger.Press(Vec2(rightX, sweepY));
    for (float moved = step; moved <= search; moved += step) {
        co_await finger.MoveTo(Vec2(rightX - moved, sweepY), 0.02f);
        looks.push_back(LookAt(-moved));
    }
    const auto best = std::ranges::min_element(looks, {}, [](const Look& look) { return look.widths; });
    co_await finger.MoveTo(Vec2(rightX + best->dragged, sweepY), 0.2f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(DolphinPage)
{
    co_await Seconds(0.5f);
    // Two sweeps across the screen turn the sculpture more than once round, looking all the while.
    std::vector<Look> looks;
    float dragged = 0;
    for (int sweep = 0; sweep < 2; ++sweep) {
        co_await Stroke(leftX, rightX - leftX, dragged, looks);
        co_await finger.Release();
        dragged += rightX - leftX;
        co_await Seconds(0.3f);
        ExpectNotWon();
    }

    // Where the pieces stand square and the right way round.
    std::optional<Look> best;
    for (const Look& look : looks)
        if (look.facing && (!best || look.widths < best->widths))
            best = look;
    Expect(best.has_value(), "the picture showed during the sweeps");
    if (!best)
        co_return;

    // Let go a little past it first: the sculpture stays turned there.
    co_await DragBy(best->dragged + 40 - dragged);
    co_await Seconds(0.5f);
    ExpectNotWon();
    co_await SettleOnSquare();
}
