#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The ball that came in last.
Seen NewestBall()
{
    const std::vector<Seen> balls = page.Children("PaperBall(Clone)");
    return balls.empty() ? Seen() : balls.back();
}

} // namespace

PLAYTHROUGH(ashbinPage2)
{
    constexpr float restSeconds = 1.2f;
    constexpr float flightSeconds = 3;
    co_await Seconds(restSeconds);
    // A tap only lobs the ball onto the desk.
    co_await finger.Tap(NewestBall());
    co_await Seconds(flightSeconds);
    ExpectNotWon();
    // Flick upward, and quicker after each miss.
    float flickSeconds = 0.16f;
    while (true) {
        co_await Seconds(restSeconds);
        co_await finger.Swipe(NewestBall(), {0, 520}, flickSeconds);
        co_await Seconds(flightSeconds);
        flickSeconds = std::max(0.06f, flickSeconds * 0.75f);
    }
}
