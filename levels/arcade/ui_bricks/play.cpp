#include "tools/playtest/play/Play.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace playtest;

namespace {

constexpr float ballRadius = 58;
/// Where the ball's centre runs between the yard's walls, in pixels.
constexpr float left = 70 + ballRadius;
constexpr float right = 1370 - ballRadius;
constexpr float ceiling = 3120 - 430 - ballRadius;
/// The ball's centre when it meets the bat's top.
constexpr float batLine = 610 + 42 + ballRadius;
/// The bat's centre can go no further than this from either edge.
constexpr float batRoom = 244;
/// The ball is seen in steps, so its way is measured over this many frames.
constexpr int span = 6;
/// Pixels a frame to world units a second, at 120 frames a second.
constexpr float toWorld = 120.f / 100;

float Fold(float x, float low, float high)
{
    const float length = high - low;
    float m = std::fmod(x - low, 2 * length);
    if (m < 0)
        m += 2 * length;
    return low + (m <= length ? m : 2 * length - m);
}

/// The bat's top is flat in the middle and slopes towards its ends.
Vec2 BatNormal(float offset)
{
    const float lean = std::abs(offset) < 50 ? 0 : std::abs(offset) < 150 ? 0.08f : 0.21f;
    return glm::normalize(Vec2(offset < 0 ? -lean : lean, 1));
}

/// What the level does to every speed: each axis at least 8 and at most 16 world units a second.
float Brisk(float v)
{
    const float world = v * toWorld;
    const float fixed = world > -8 && world <= 0 ? -8.f : world > 0 && world < 8 ? 8.f : std::clamp(world, -16.f, 16.f);
    return fixed / toWorld;
}

/// Whether a ball leaving the bat at `from` with `velocity` strikes the brick on its way up.
bool Strikes(Vec2 from, Vec2 velocity, const Rect& brick)
{
    const float bottom = brick.min.y - ballRadius;
    if (velocity.y <= 0 || bottom > ceiling)
        return false;
    const float x = Fold(from.x + velocity.x * (bottom - from.y) / velocity.y, left, right);
    return x > brick.min.x - ballRadius / 2 && x < brick.max.x + ballRadius / 2;
}

/// Where the bat's centre should wait for a falling ball so that it goes back towards the brick, if it can.
float Aim(Vec2 at, Vec2 velocity, const Rect& brick, float batX)
{
    const float meetX = Fold(at.x + velocity.x * (batLine - at.y) / velocity.y, left, right);
    std::optional<float> best;
    for (float offset = -220; offset <= 220; offset += 10) {
        const float centre = meetX - offset;
        if (centre < batRoom || centre > 1440 - batRoom)
            continue;
        const Vec2 n = BatNormal(offset);
        Vec2 out = velocity - 2 * glm::dot(velocity, n) * n;
        out = {Brisk(out.x), Brisk(out.y)};
        if (Strikes({meetX, batLine}, out, brick) && (!best || std::abs(centre - batX) < std::abs(*best - batX)))
            best = centre;
    }
    return best.value_or(std::clamp(meetX, batRoom, 1440 - batRoom));
}

} // namespace

PLAYTHROUGH(UIBricksPage)
{
    const Seen ball = page["ball"];
    const Seen bat = page["box"];
    const Seen brick = page["brick"];
    if (IsUntouched()) {
        // Nothing moves before the serve.
        const Vec2 waiting = ball.Position();
        co_await Seconds(1);
        Expect(Distance(ball.Position(), waiting) < 1, "the ball waits for the serve");
        // The mistake: tapping the brick, as if that would break it. It only serves the ball.
        co_await finger.Tap(brick.Position());
        co_await Seconds(1.5f);
        ExpectNotWon();
    }
    // One finger rests beside the bat and slides it about.
    const Vec2 hold{bat.Position().x, bat.Position().y - 60};
    co_await finger.Press(hold);
    std::vector<Vec2> seen;
    float target = bat.Position().x;
    while (!IsWon()) {
        seen.push_back(ball.Position());
        if (seen.size() > span + 1)
            seen.erase(seen.begin());
        const Vec2 at = seen.back();
        const Vec2 velocity = (seen.back() - seen.front()) / float(span);
        const bool falling = seen.size() > span && velocity.y < -1 && at.y > batLine;
        // A look at the ball decides where the bat goes until it is almost there.
        if (falling && at.y > batLine + 250)
            target = Aim(at, velocity, brick.Bounds(), bat.Position().x);
        const float offset = bat.Position().x - finger.Position().x;
        co_await finger.Steer({target - offset, hold.y}, 1800);
    }
    co_await finger.Release();
}
