#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The middle of the bristles, which scrub, as seen on the screen.
Vec2 Bristles()
{
    const Seen right = page["brush/head1"];
    return (right.IsShown() ? right : page["brush/head2"]).Centre();
}

/// Scrubs one stain with short, brisk strokes to and fro over it until it has gone: 80 pixels a frame.
Routine ScrubAway(Seen stain)
{
    const Vec2 grip = finger.Position() - Bristles();
    const Vec2 centre = stain.Centre();
    co_await finger.MoveTo(centre + grip, 0.5f);
    for (int stroke = 0; stroke < 200 && stain.IsShown(); ++stroke)
        co_await finger.Steer(centre + grip + Vec2(stroke % 2 == 0 ? 40.f : -40.f, 0), 9600);
    Expect(!stain.IsShown(), "brisk strokes scrub a stain away");
}

} // namespace

PLAYTHROUGH(BrushTeethPage)
{
    const Seen brush = page["brush"];
    co_await finger.Press(brush);
    const std::vector<Seen> stains = page["teeth"].Children();
    if (!stains.empty() && IsUntouched()) {
        // Slow strokes over a stain do nothing: it stays as dark as it was.
        const Seen stain = stains.front();
        const float before = stain.Tint().a;
        const Vec2 grip = finger.Position() - Bristles();
        co_await finger.MoveTo(stain.Centre() + grip, 1.5f);
        for (int stroke = 0; stroke < 6; ++stroke)
            co_await finger.MoveBy({stroke % 2 == 0 ? 160.f : -160.f, 0}, 0.5f);
        Expect(stain.Tint().a == before, "slow strokes scrub nothing");
        ExpectNotWon();
    }
    for (const Seen& stain : page["teeth"].Children())
        co_await ScrubAway(stain);
    co_await finger.Release();
    co_await Seconds(1.5f);
}
