#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The match head, in the match's own upright frame.
const Vec3 head(0, 189, 0);
/// Canvas units a second for carrying the match about: a hand this slow only sparks it, even across the box.
constexpr float carrySpeed = 600;

} // namespace

PLAYTHROUGH(UIMatchesPage)
{
    const Seen match = page["match"];
    const Seen strip = page["box"];

    // Pick the match up; it turns in the hand, so the head is found again once it has turned.
    co_await finger.Press(match);
    co_await finger.MoveBy({0, 60});
    co_await Seconds(0.4f);
    Vec2 grip = finger.Position() - match.PointAt(head);
    const Vec2 before = strip.Position() + Vec2(-380, 0);
    const Vec2 after = strip.Position() + Vec2(380, 0);

    if (!match["fire"].IsShown()) {
        // Wherever it lay, it is carried slowly to the strip's near end, and its grip taken again there: picked up at
        // an edge of the screen, it was held back from the finger until it came clear of it.
        for (int look = 0; look < 2; ++look) {
            co_await finger.MoveTo(before + grip, Distance(finger.Position(), before + grip) / carrySpeed + 0.2f);
            co_await Seconds(0.3f);
            grip = finger.Position() - match.PointAt(head);
        }
        // A lazy stroke along the strip only sparks.
        co_await finger.MoveTo(after + grip, 1.2f);
        co_await Seconds(0.3f);
        Expect(!match["fire"].IsShown(), "a slow stroke not to light the match");
        // Nor does a flame-less match light a candle.
        const std::vector<Seen> candles = page["cake"].Children();
        co_await finger.MoveTo(candles.front().PointAt(0, 110) + grip);
        co_await Seconds(1);
        ExpectNotWon();

        // A quick strike lights it, the other way along the strip.
        co_await finger.MoveTo(after + grip);
        co_await Seconds(0.2f);
        co_await finger.MoveTo(before + grip, 0.15f);
        co_await Seconds(0.5f);
        Expect(match["fire"].IsShown(), "a fast strike to light the match");
    } else {
        // Lit already: a flame only brushed past a wick does not light it.
        for (const Seen& candle : page["cake"].Children())
            if (candle.Children().empty()) {
                co_await finger.MoveTo(candle.PointAt(0, 110) + grip);
                co_await finger.MoveBy({0, 400}, 0.15f);
                co_await Seconds(0.3f);
                Expect(candle.Children().empty(), "a brushed wick to stay unlit");
                ExpectNotWon();
                break;
            }
    }

    // Then the flame is held on each wick that has none yet.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& candle : page["cake"].Children()) {
            if (IsWon() || !candle.Children().empty())
                continue;
            grip = finger.Position() - match.PointAt(head);
            co_await finger.MoveTo(candle.PointAt(0, 110) + grip);
            co_await Seconds(0.8f);
        }
    co_await finger.Release();
}
