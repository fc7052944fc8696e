#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The ten places of a full rack, from the triangle's mark on the cloth: rows of four to one, towards its point.
std::vector<Vec2> RackPlaces()
{
    const Rect mark = page["trigger"].Bounds();
    // A ball's width, and the height of a row of the packed triangle.
    const float ball = page["ballNode"].Children()[0].Bounds().Size().x;
    const float row = ball * 0.866f;
    const Vec2 firstRow{mark.Centre().x - 1.5f * ball, mark.max.y - ball * 0.55f};
    std::vector<Vec2> places;
    for (int line = 0; line < 4; ++line)
        for (int place = 0; place < 4 - line; ++place)
            places.push_back(firstRow + Vec2((line / 2.f + place) * ball, -line * row));
    return places;
}

/// The ball, if any, that lies on a place.
bool IsTaken(Vec2 place, const std::vector<Seen>& balls, Seen except = {})
{
    for (const Seen& ball : balls)
        if (ball != except && Distance(ball.Position(), place) < ball.Bounds().Size().x * 0.5f)
            return true;
    return false;
}

} // namespace

PLAYTHROUGH(UIBilliardsPage)
{
    const std::vector<Seen> balls = page["ballNode"].Children();
    const std::vector<Vec2> places = RackPlaces();
    // A ball set down beside the triangle, on the cloth below its point, does not count.
    if (IsUntouched()) {
        const Vec2 beside = page["trigger"].Bounds().Centre() - Vec2(0, page["trigger"].Bounds().Size().y * 0.8f);
        co_await finger.Carry(balls[0], beside);
        co_await Seconds(1.5f);
        ExpectNotWon();
    }
    // Then each ball that is not on a place of the rack onto a free one, until all have settled.
    for (int round = 0; round < 4 && !IsWon(); ++round) {
        for (const Seen& ball : balls) {
            if (IsWon())
                break;
            bool placed = false;
            for (const Vec2 place : places)
                placed = placed || Distance(ball.Position(), place) < ball.Bounds().Size().x * 0.2f;
            if (placed)
                continue;
            for (const Vec2 place : places)
                if (!IsTaken(place, balls, ball)) {
                    co_await finger.Carry(ball, place);
                    break;
                }
        }
        co_await Seconds(1.5f);
    }
}
