#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A world unit on the screen.
constexpr float unit = 100;

/// Where a hand's fingertip has to be to reach its mark.
Seen Mark(const std::string& finger)
{
    return page["wall/" + finger];
}

/// Carries a hand so that its forefinger's tip lies on the mark of its name, and keeps it held.
Routine Bring(Seen hand, const std::string& forefinger)
{
    co_await finger.Press(hand);
    const Vec2 shift = Mark(forefinger).Position() - hand[forefinger].Position();
    co_await finger.MoveTo(finger.Position() + shift, 0.6f);
    co_await Seconds(0.2f);
}

} // namespace

PLAYTHROUGH(BixingPage)
{
    const Seen left = page["handL"];
    const Seen right = page["handR"];

    // The left hand crowded into the middle, a finger's width too far right: its tips miss their marks.
    co_await Bring(left, "左食指");
    co_await finger.MoveBy({0.9f * unit, 0.5f * unit}, 0.3f);
    co_await finger.Release();
    co_await Seconds(0.3f);
    ExpectNotWon();

    co_await Bring(left, "左食指");
    co_await finger.Release();
    co_await Seconds(0.3f);

    co_await Bring(right, "右食指");
    co_await finger.Release();
}
