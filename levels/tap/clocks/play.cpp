#include <cmath>

#include "tools/playtest/play/Circling.h"
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Counter-clockwise from twelve. A hand shows the hour mark at or before the finger, going clockwise, so the finger
/// stops half a step past the mark that it wants.
constexpr float hourOnSeven = 150;
constexpr float hourOnOne = 330;
constexpr float minuteOnTwelve = 0;
constexpr float halfStep = 15;
/// How far along the hands a finger takes them.
constexpr float hourGrip = 70;
constexpr float minuteGrip = 150;

/// Drags the hand round its clock until it stands on the mark.
Routine SetHand(Seen hand, float mark)
{
    if (std::abs(DeltaAngle(hand.Angle(), mark)) < 1)
        co_return;
    const Vec2 centre = hand.Position();
    // Near the tip of a minute hand, past the end of the hour hand, which lies over it.
    const Vec2 grip = hand.PointAt(0, hand.Name() == "hour" ? hourGrip : minuteGrip);
    co_await Circle(finger, centre, grip, DeltaAngle(hand.Angle(), mark - halfStep), 1200);
    co_await Seconds(0.3f);
    Expect(std::abs(DeltaAngle(hand.Angle(), mark)) < 1, "the hand stands on its mark");
}

} // namespace

PLAYTHROUGH(UIClocksPage)
{
    const std::vector<std::string> clocks{"clock1", "clock2", "clock3", "clock4"};
    // Every minute hand goes straight to twelve, where it is first let go, and is counted there.
    for (const std::string& clock : clocks)
        co_await SetHand(page[clock + "/minute"], minuteOnTwelve);
    for (const std::string& clock : clocks)
        if (clock != clocks.back())
            co_await SetHand(page[clock + "/hour"], hourOnSeven);
    // The last clock is set the wrong way round: its hour hand points at one, not seven.
    const Seen last = page["clock4/hour"];
    co_await SetHand(last, hourOnOne);
    co_await Seconds(0.5f);
    ExpectNotWon();
    co_await SetHand(last, hourOnSeven);
    co_await Seconds(0.5f);
    // After random play a hand may only look right, let go while the game was paused and never counted: each is
    // set again. Untouched, every hand was let go in its place above, a minute hand first of all on twelve, and
    // counts.
    if (IsUntouched())
        co_return;
    for (const std::string& clock : clocks) {
        for (const auto& [hand, mark] : {std::pair{"/minute", minuteOnTwelve}, std::pair{"/hour", hourOnSeven}}) {
            if (IsWon())
                co_return;
            const Seen seen = page[clock + hand];
            co_await SetHand(seen, mark + 60);
            co_await SetHand(seen, mark);
        }
    }
}
