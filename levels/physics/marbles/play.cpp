#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen Marble()
{
    return page["marble"];
}

/// The marble waits in the drop lane at the top of the board.
bool IsAtTop()
{
    return std::abs(Marble().Position().y - page["chute"].Position().y) < Marble().Bounds().Size().y;
}

/// Slides the marble to a share of the board's width from its left edge and lets it go; then waits until the
/// marble has come back to the top from a wrong slot, or the level is won.
Routine Drop(float share)
{
    const Rect lane = page["chute"].Bounds();
    const Vec2 grip = Marble().Position();
    co_await finger.Press(grip);
    co_await finger.MoveTo(Vec2(lane.min.x + share * lane.Size().x, grip.y), 0.4f);
    co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(0.6f);
    for (int look = 0; look < 100 && !IsWon() && !IsAtTop(); ++look)
        co_await Seconds(0.1f);
}

/// A marble that random play left falling comes back to the top, or wins, before the next drop.
Routine WaitForTheTop()
{
    for (int look = 0; look < 150 && !IsWon() && !IsAtTop(); ++look)
        co_await Seconds(0.1f);
    co_await WaitUntilStill(Marble());
}

} // namespace

PLAYTHROUGH(UIMarblesPage)
{
    co_await WaitForTheTop();
    // Against the left wall, the marble falls straight past the pins into the wrong slot.
    if (!IsWon()) {
        co_await Drop(0);
        ExpectNotWon();
    }
    // Then along the lane, from above the gold slot outwards, until a drop lands in it.
    const float shares[] = {0.33f, 0.3f, 0.37f, 0.27f, 0.4f, 0.24f, 0.43f, 0.35f, 0.2f,  0.5f,  0.6f,
                            0.7f,  0.8f, 0.9f,  0.15f, 0.1f, 0.05f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f};
    for (const float share : shares) {
        if (IsWon())
            break;
        co_await WaitForTheTop();
        co_await Drop(share);
    }
}
