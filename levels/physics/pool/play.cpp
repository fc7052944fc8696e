#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a canvas unit of the table.
float PixelsPerUnit()
{
    return page["hall"].Bounds().Size().x / 1440;
}

/// A ball's radius on the screen.
float Radius()
{
    return 45 * PixelsPerUnit();
}

Seen Cue()
{
    return page["Table/WhiteBall"];
}

/// The object balls still on the table.
std::vector<Seen> BallsLeft()
{
    std::vector<Seen> balls;
    for (const Seen& ball : page["Table"].Children())
        if ((ball.Name().starts_with("ball") || ball.Name() == "BlackBall") && ball.Scale().x > 0.5f)
            balls.push_back(ball);
    return balls;
}

std::vector<Vec2> Pockets()
{
    std::vector<Vec2> pockets;
    for (const char* name : {"Table/Area01", "Table/Area02", "Table/Area03", "Table/Area04"})
        pockets.push_back(page[name].Position());
    return pockets;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const float share = std::clamp(Dot(point - from, along) / std::max(Dot(along, along), 1e-6f), 0.f, 1.f);
    return Distance(point, from + along * share);
}

/// Nothing but `except` lies within a ball's width of the way from one point to another.
bool IsClear(Vec2 from, Vec2 to, const std::vector<Seen>& balls, Seen except)
{
    for (const Seen& ball : balls)
        if (ball != except && DistanceToSegment(ball.Position(), from, to) < 2.1f * Radius())
            return false;
    return true;
}

struct Shot {
    /// On the screen, the way the cue ball is to go, and how far the finger pulls back, in pixels.
    Vec2 direction;
    float pull = 0;
};

/// The pull for a cue ball that is to roll `toBall` pixels and send a ball on for `onward` at a cut of this cosine.
float PullFor(float toBall, float onward, float cosine)
{
    // The cloth takes 0.8 world units a second of speed for each world unit rolled; a shot's speed is a thirtieth of
    // the pull, in canvas units.
    const float unitsPerPixel = 1 / (100 * PixelsPerUnit());
    const float speed =
        0.8f * toBall * unitsPerPixel + (0.8f * 1.3f * onward * unitsPerPixel + 1.5f) / (0.96f * cosine);
    return std::clamp(30 * speed, 150.f, 900.f) * PixelsPerUnit();
}

/// The easiest ball to pot, the black one only when it is the last: the cue ball sent to where it knocks that ball
/// straight at a pocket, along ways that no other ball blocks. When there is none, straight at the nearest ball.
Shot ChooseShot()
{
    const std::vector<Seen> balls = BallsLeft();
    const Vec2 cue = Cue().Position();
    const float r = Radius();
    Seen black;
    for (const Seen& ball : balls)
        if (ball.Name() == "BlackBall")
            black = ball;
    Shot best;
    float bestScore = 1e9f;
    Seen nearest;
    for (const Seen& ball : balls) {
        if (ball.Name() == "BlackBall" && balls.size() > 1)
            continue;
        const Vec2 at = ball.Position();
        if (!nearest || Distance(at, cue) < Distance(nearest.Position(), cue))
            nearest = ball;
        for (const Vec2 pocket : Pockets()) {
            const Vec2 onward = Normalized(pocket - at);
            const Vec2 ghost = at - onward * (2 * r);
            const Vec2 aim = ghost - cue;
            if (Length(aim) < r)
                continue;
            const float cosine = Dot(Normalized(aim), onward);
            if (cosine < 0.4f || !IsClear(cue, ghost, balls, ball) || !IsClear(at, pocket, balls, ball))
                continue;
            // A pocket that the black ball lies near is left alone while it must wait: a knock could send it in.
            if (black && ball != black && Distance(black.Position(), pocket) < 6 * r)
                continue;
            const float score = Length(aim) + 1.5f * Distance(at, pocket) + (1 - cosine) * 1500 * PixelsPerUnit();
            if (score < bestScore) {
                bestScore = score;
                best = {Normalized(aim), PullFor(Length(aim), Distance(at, pocket), cosine)};
            }
        }
    }
    if (bestScore == 1e9f && nearest)
        best = {Normalized(nearest.Position() - cue), 500 * PixelsPerUnit()};
    if (bestScore == 1e9f && !nearest)
        best = {Normalized(page["Table/Area01"].Position() - cue), 300 * PixelsPerUnit()};
    return best;
}

/// Waits until every ball on the table has stopped.
Routine WaitForStillTable()
{
    for (int look = 0; look < 60 && !IsWon(); ++look) {
        std::vector<Vec2> before;
        for (const Seen& ball : page["Table"].Children())
            before.push_back(ball.Position());
        co_await Seconds(0.25f);
        float moved = 0;
        const std::vector<Seen> now = page["Table"].Children();
        for (size_t i = 0; i < now.size() && i < before.size(); ++i)
            moved = std::max(moved, Distance(now[i].Position(), before[i]));
        if (moved < 1)
            break;
    }
}

/// Presses the cue ball, draws the finger back against the shot by as much of the pull as the screen has room for,
/// and lets go.
Routine Strike(Shot shot)
{
    const Vec2 cue = Cue().Position();
    const Vec2 back = -shot.direction;
    float room = shot.pull;
    const Rect screen = page["hall"].Bounds();
    const float margin = 12;
    if (back.x > 1e-4f)
        room = std::min(room, (screen.max.x - margin - cue.x) / back.x);
    if (back.x < -1e-4f)
        room = std::min(room, (screen.min.x + margin - cue.x) / back.x);
    if (back.y > 1e-4f)
        room = std::min(room, (screen.max.y - margin - cue.y) / back.y);
    if (back.y < -1e-4f)
        room = std::min(room, (screen.min.y + margin - cue.y) / back.y);
    co_await finger.Press(cue);
    co_await finger.MoveTo(cue + back * room, 0.5f);
    co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(0.5f);
}

} // namespace

PLAYTHROUGH(PlayBilliardsPage)
{
    co_await WaitForStillTable();
    // Drawn back too little, the cue ball shows no arrow and nothing is struck.
    if (!IsWon()) {
        const Vec2 cue = Cue().Position();
        co_await finger.Press(cue);
        co_await finger.MoveTo(cue + Vec2(0, -40 * PixelsPerUnit()), 0.3f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }
    for (int shot = 0; shot < 120 && !IsWon(); ++shot) {
        co_await Strike(ChooseShot());
        co_await WaitForStillTable();
    }
}
