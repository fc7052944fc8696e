#include <cmath>
#include <numbers>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Taps the ball on the side facing away from `towards`, near its edge, so that it is kicked that way hard.
Routine Kick(Vec2 towards)
{
    const Seen ball = page["football"];
    // The box around a turned ball is wider than the ball by the turn's cosine plus its sine.
    const float turn = ball.Angle() * std::numbers::pi_v<float> / 180;
    const float radius = ball.Bounds().Size().x / 2 / (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
    co_await finger.Tap(ball.Position() - Normalized(towards) * (radius * 0.75f));
}

Vec2 ToGoal()
{
    return page["goal"].Position() - page["football"].Position();
}

} // namespace

PLAYTHROUGH(UIFootballPage)
{
    co_await WaitUntilStill(page["football"]);
    // Tapped on the side nearest the goal: the ball is kicked back down the court.
    if (!IsWon()) {
        co_await Kick(-ToGoal());
        co_await WaitUntilStill(page["football"]);
        ExpectNotWon();
    }
    while (!IsWon()) {
        co_await Kick(ToGoal());
        co_await Seconds(0.5f);
        co_await WaitUntilStill(page["football"]);
    }
}
