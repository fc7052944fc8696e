#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Sheet points (y down) as the screen has them.
Vec2 OnScreen(float x, float y)
{
    return {x, Screen::height - y};
}

// The tube's middle: up the shaft, round the bend and along the top to the gap over the hoop.
const float tubeMiddle = 1120;
const float tubeLeft = 1000, tubeRight = 1240;
const float bendTop = 1000;
const float channelTop = 640, channelBottom = 940;

Seen Ball()
{
    return page["ball"];
}

/// Under the lid, in the shaft with the launcher.
bool IsInShaft()
{
    const Vec2 at = Ball().Position();
    return at.x > tubeLeft && at.x < tubeRight && at.y < page["background/dragArea/up"].Position().y;
}

bool IsInTubeAbove()
{
    const Vec2 at = Ball().Position();
    const bool inTube = at.x > tubeLeft && at.x < tubeRight && at.y < OnScreen(0, 640).y;
    const bool inChannel = at.y > OnScreen(0, channelBottom).y && at.y < OnScreen(0, channelTop).y && at.x < tubeRight;
    return inTube || inChannel;
}

/// Takes the ball and carries it along these points, then lets go.
Routine Carry(std::vector<Vec2> way)
{
    co_await finger.Press(Ball());
    for (const Vec2 point : way)
        co_await finger.MoveTo(point, Distance(finger.Position(), point) / 900);
    co_await Seconds(0.3f);
    co_await finger.Release();
}

/// Pushes the ball down on the handle as far as the spring goes, and lets go.
Routine Launch()
{
    const Vec2 handle = page["background/launcher/box/handle"].Position();
    co_await finger.Press(Ball());
    co_await finger.MoveTo(handle + Vec2(0, 90), 0.4f);
    co_await finger.MoveTo(handle - Vec2(0, 450), 0.8f);
    co_await Seconds(0.4f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(UIBasketballPage)
{
    co_await WaitUntilStill(Ball());
    if (IsInShaft()) {
        // Set down on the handle without pressing it: the ball hardly moves, and the lid lifts. Taken up again, the
        // lid shuts, and the ball cannot be carried out through it.
        const Vec2 handle = page["background/launcher/box/handle"].Position();
        const std::vector<Vec2> down{handle + Vec2(0, 85)};
        co_await Carry(down);
        co_await WaitUntilStill(Ball());
        const std::vector<Vec2> out{OnScreen(tubeMiddle, 1200), OnScreen(tubeMiddle, 900)};
        co_await Carry(out);
        co_await WaitUntilStill(Ball());
        Expect(IsInShaft(), "the lid to keep the ball in the shaft");
        ExpectNotWon();
    }
    while (!IsWon()) {
        if (IsInShaft()) {
            co_await Launch();
            co_await Seconds(2.5f);
        } else if (IsInTubeAbove()) {
            // Short of the bend: on up the tube, round it, and along the top to the gap over the hoop.
            const std::vector<Vec2> way{OnScreen(tubeMiddle, bendTop), OnScreen(1050, 820), OnScreen(880, 760),
                                        OnScreen(370, 780), OnScreen(370, 1100)};
            co_await Carry(way);
        } else {
            // A ball that fell out beside the tube is taken up under the hoop, into the net.
            const std::vector<Vec2> way{OnScreen(370, 1700), OnScreen(370, 1400)};
            co_await Carry(way);
        }
        co_await WaitUntilStill(Ball());
    }
}
