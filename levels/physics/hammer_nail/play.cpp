#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a canvas unit.
float PixelsPerUnit()
{
    return page["shed"].Bounds().Size().x / 1440;
}

/// Takes the mallet by its handle and carries it so that the middle of its barrel stands `height` canvas units above
/// the bench, `across` units right of the nail, then lets it fall; unless `waits` is cleared, until it lies still.
Routine Drop(float height, float across, bool waits = true)
{
    const Seen mallet = page["hammer"];
    co_await WaitForGrip(mallet);
    const Vec2 grip = mallet.PointAt(0, 300);
    const Rect bench = page["board"].Bounds();
    const float benchTop = bench.Centre().y + bench.Size().y / 2;
    const Vec2 wanted(page["nail"].Position().x + across * PixelsPerUnit(), benchTop + height * PixelsPerUnit());
    co_await finger.Press(grip);
    co_await finger.MoveTo(grip + (wanted - mallet.Position()), 0.6f);
    co_await Seconds(0.2f);
    co_await finger.Release();
    if (!waits)
        co_return;
    co_await Seconds(0.5f);
    co_await WaitUntilStill(mallet);
}

/// Lets the mallet fall from high up, catches it by the handle on its way down and holds the finger still: caught,
/// it stays in the hand, instead of sliding on with the speed of its fall.
Routine CatchInFall()
{
    const Seen mallet = page["hammer"];
    co_await Drop(900, -350, false);
    co_await Seconds(0.12f);
    co_await finger.Press(mallet.PointAt(0, 300));
    co_await finger.MoveBy({0, 20}, 0.03f);
    // It follows the finger's last move over a few steps, and then stands.
    co_await Seconds(0.4f);
    const Vec2 held = mallet.Position();
    co_await Seconds(0.5f);
    Expect(Length(mallet.Position() - held) < 20 * PixelsPerUnit(), "a mallet caught in its fall stays in the hand");
    co_await finger.Release();
    co_await WaitUntilStill(mallet);
}

} // namespace

PLAYTHROUGH(UINailPage)
{
    co_await CatchInFall();
    // Dropped beside the nail: it thumps on the bench.
    co_await Drop(600, -400);
    ExpectNotWon();
    // Then from high over the nail's head, as often as it takes.
    while (!IsWon())
        co_await Drop(950, 0);
}
