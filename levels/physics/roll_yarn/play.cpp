#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Waits until the ball has stopped laying its thread.
Routine AwaitRollEnd(const Seen& page)
{
    const Seen ball = page["Yarn"];
    size_t count = 0;
    Vec2 at = ball.Position();
    for (int still = 0, frame = 0; still < 120 && frame < 2400; ++frame) {
        const Seen line = page.Find("YarnLine");
        const size_t now = line ? line.LinePoints().size() : 0;
        still = now == count && Distance(at, ball.Position()) < 0.01f ? still + 1 : 0;
        count = now;
        at = ball.Position();
        co_await NextFrame();
    }
}

} // namespace

PLAYTHROUGH(RollYarnPage)
{
    const Seen ball = page["Yarn"];
    co_await AwaitRollEnd(page);

    // Pulled away from its thread, towards the middle of the rug, the ball soon stops: the thread will not grow much
    // longer, although the finger goes on. Seen with the thread laid as it came, since random play may have wound
    // some of it up already, which leaves the ball thread to spare.
    if (IsUntouched()) {
        co_await finger.Press(ball.Position());
        const Vec2 start = ball.Position();
        const Vec2 pull = glm::normalize(Vec2(720, 1600) - start) * 800.f;
        co_await finger.MoveBy(pull, 1.2f);
        co_await Seconds(0.3f);
        // Free, it would go 1.2 times as far as the finger.
        Expect(Distance(ball.Position(), start) < Length(pull) * 1.1f, "the thread holds the ball back");
        ExpectNotWon();
        co_await finger.Release();
    }

    // Then, taking hold of it afresh, back along the thread, steering the ball at its loose end, all the way to the
    // basket. Should the ball stop following, the finger has strayed from it: it lets go and takes hold again.
    co_await finger.Press(ball.Position());
    Vec2 lastBall = ball.Position();
    for (int frame = 0, stuck = 0; frame < 20000 && !IsWon(); ++frame) {
        const Seen line = page.Find("YarnLine");
        if (!line)
            break;
        const std::vector<Vec2> points = line.LinePoints();
        if (points.empty())
            break;
        stuck = Distance(lastBall, ball.Position()) < 0.5f ? stuck + 1 : 0;
        lastBall = ball.Position();
        if (stuck > 30) {
            stuck = 0;
            co_await finger.Release();
            co_await finger.Press(ball.Position());
        }
        // Towards its loose end, which always shortens the thread.
        const Vec2 aim = points.back();
        Vec2 step = (aim - ball.Position()) / 1.2f;
        if (Length(step) > 20)
            step = glm::normalize(step) * 20.f;
        co_await finger.MoveBy(step, 1 / 120.f);
    }
    co_await finger.Release();
}
