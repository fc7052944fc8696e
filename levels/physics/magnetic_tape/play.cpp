#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(MagneticTapePage)
{
    const Seen left = page["Chanel/left"];
    const Seen right = page["Chanel/right"];
    // Pushing the loose tape down by hand does nothing: it only goes in as a reel draws it.
    const std::vector<Seen> points = page["Tape"].Children("p");
    const Seen middle = points[points.size() / 2];
    co_await finger.Drag(middle.Position(), middle.Position() - Vec2(0, 600), 0.6f);
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Then each reel in turn, until every part of the tape has been inside.
    for (int turn = 0; turn < 16 && !IsWon(); ++turn) {
        const Seen reel = turn % 2 == 0 ? left : right;
        co_await finger.Hold(reel.Position(), 1.2f);
        co_await Seconds(0.3f);
    }
    co_await Seconds(3.5f);
}
