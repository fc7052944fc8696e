#include <glm/geometric.hpp>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How long the cups must stand still before the player takes the shuffle for over.
constexpr int settledFrames = Time::framesPerSecond * 6 / 10;

/// The cup that stands over the ball while the cups are up.
Seen CupOverBall(const std::vector<Seen>& cups, Vec2 ball)
{
    Seen nearest;
    float best = 1e9f;
    for (const Seen& cup : cups) {
        const float away = glm::distance(cup.Position(), ball);
        if (away < best) {
            best = away;
            nearest = cup;
        }
    }
    return nearest;
}

bool IsLifted(const Seen& cup)
{
    return glm::distance(cup["Cup"].Position(), cup.Position()) > 20;
}

/// Waits until no cup has moved for a while.
Routine Settle(const std::vector<Seen>& cups)
{
    std::vector<Vec2> last;
    for (const Seen& cup : cups)
        last.push_back(cup.Position());
    int stillFrames = 0;
    while (stillFrames < settledFrames) {
        co_await NextFrame();
        bool isMoving = false;
        for (std::size_t i = 0; i < cups.size(); ++i) {
            isMoving = isMoving || glm::distance(cups[i].Position(), last[i]) > 0.5f;
            last[i] = cups[i].Position();
        }
        stillFrames = isMoving ? 0 : stillFrames + 1;
    }
}

Seen TheBall()
{
    Seen ball;
    for (const Seen& found : page.Descendants("Ball"))
        ball = found;
    return ball;
}

/// Waits for the cups to stop and says whether the ball is shown then or soon after.
Routine AwaitShow(const std::vector<Seen>& cups, bool& isShown)
{
    constexpr int patienceFrames = Time::framesPerSecond * 3;
    const Seen ball = TheBall();
    co_await Settle(cups);
    isShown = false;
    for (int frame = 0; frame < patienceFrames && !isShown; ++frame) {
        isShown = ball.Grip().has_value();
        co_await NextFrame();
    }
}

/// Watches the cups being lifted and follows the one with the ball while they are put down and shuffled.
Routine FollowTheBall(const std::vector<Seen>& cups, Seen& followed)
{
    const Seen ball = TheBall();
    co_await Until([&] { return ball.Grip().has_value(); });
    followed = CupOverBall(cups, *ball.Grip());
    co_await Until([&] { return !ball.Grip().has_value(); });
}

/// Taps a cup once the cups have stopped; a cup that does not come up was tapped too soon, and the player watches on
/// and tries again.
Routine Pick(const std::vector<Seen>& cups, const Seen& cup)
{
    for (;;) {
        co_await Settle(cups);
        co_await finger.Tap(cup["Cup"]);
        co_await Seconds(0.4f);
        if (IsLifted(cup))
            co_return;
    }
}

} // namespace

PLAYTHROUGH(CupBallPage)
{
    const std::vector<Seen> cups = page.Children("Cup");
    Seen followed;
    if (!IsUntouched()) {
        // Random play may have left the cups shuffled, waiting for a guess, with no show to come: a player guesses.
        bool isShown = false;
        co_await AwaitShow(cups, isShown);
        if (!isShown) {
            co_await Pick(cups, cups.front());
            co_await Seconds(0.5f);
            if (IsWon())
                co_return;
        }
    }
    co_await FollowTheBall(cups, followed);

    // A player who lost track picks another cup: it comes up empty, and the cups are shown and shuffled again.
    for (const Seen& cup : cups)
        if (cup != followed) {
            co_await Pick(cups, cup);
            break;
        }
    ExpectNotWon();

    co_await FollowTheBall(cups, followed);
    co_await Pick(cups, followed);
}
