#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The ball that came in last.
Seen NewestBall()
{
    const std::vector<Seen> balls = page.Children("PaperBall(Clone)");
    return balls.empty() ? Seen() : balls.back();
}

constexpr float restSeconds = 1.2f;

/// Flicks the ball up the screen and watches it come to rest: `isLong` when it lies beyond the bin.
Routine Flick(float seconds, bool& isLong)
{
    co_await Seconds(restSeconds);
    const Seen ball = NewestBall();
    co_await finger.Swipe(ball, {0, 520}, seconds);
    constexpr int stillFrames = 36;
    Vec2 last = ball.Position();
    for (int still = 0; ball && still < stillFrames;) {
        co_await NextFrame();
        if (!ball)
            break;
        still = Distance(ball.Position(), last) < 1 ? still + 1 : 0;
        last = ball.Position();
    }
    isLong = ball && ball.Depth() > page["ashcan"].Depth();
}

} // namespace

PLAYTHROUGH(ashbinPage2)
{
    // Flicked as hard as a finger can, the ball flies over the bin, hits the wall and drops to the floor behind it.
    bool isLong = false;
    co_await Flick(0.04f, isLong);
    ExpectNotWon();
    Expect(isLong, "the hardest flick to go beyond the bin");
    // Then split the difference between the slowest flick that went long and the quickest that fell short.
    float strong = 0.04f, weak = 0.45f;
    while (true) {
        const float seconds = (strong + weak) / 2;
        co_await Flick(seconds, isLong);
        (isLong ? strong : weak) = seconds;
    }
}
