#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The jars from left to right, by the flavour that belongs in each.
const std::vector<std::string> flavours{"orange", "grape", "lime", "cherry"};
/// Above the pegs, where a carried ball crosses the board, and below them, where it is let go; in the sheet's units (y
/// down).
constexpr float crossingY = 930, dropY = 1840;

Vec2 OnShop(float x, float y)
{
    const Rect shop = page["shop"].Bounds();
    const Vec2 size = shop.max - shop.min;
    return {shop.min.x + x / 1440 * size.x, shop.max.y - y / 3120 * size.y};
}

Rect Jar(size_t jar)
{
    return page[flavours[jar]].Bounds();
}

/// The jar that the ball lies in, if any.
std::optional<size_t> JarOf(const Seen& ball)
{
    for (size_t jar = 0; jar < flavours.size(); ++jar)
        if (Jar(jar).Contains(ball.Position()))
            return jar;
    return std::nullopt;
}

bool IsHome(const Seen& ball)
{
    const std::optional<size_t> jar = JarOf(ball);
    return jar && flavours[*jar] == ball.Name();
}

size_t JarFor(const Seen& ball)
{
    return std::ranges::find(flavours, ball.Name()) - flavours.begin();
}

/// The balls in a jar, lowest first.
std::vector<Seen> InJar(size_t jar)
{
    std::vector<Seen> balls;
    for (const Seen& ball : page["ball"].Children())
        if (JarOf(ball) == jar)
            balls.push_back(ball);
    std::ranges::sort(balls, {}, [](const Seen& ball) { return ball.Position().y; });
    return balls;
}

/// Lifts the ball straight up over the pegs, carries it across to the lane over a jar, brings it down the lane and lets
/// it fall in.
Routine Drop(Seen ball, size_t jar)
{
    const float laneX = Jar(jar).Centre().x;
    co_await finger.Press(ball);
    co_await finger.MoveTo(Vec2(ball.Position().x, OnShop(0, crossingY).y), 0.5f);
    co_await finger.MoveTo(Vec2(laneX, OnShop(0, crossingY).y), 0.5f);
    co_await finger.MoveTo(Vec2(laneX, OnShop(0, dropY).y), 0.4f);
    co_await finger.Release();
    co_await WaitUntilStill(ball);
}

/// Whether every ball in the jar is at home.
bool IsClean(size_t jar)
{
    return std::ranges::all_of(InJar(jar), IsHome);
}

/// The next ball to move and where. A ball out of every jar goes home. Of the balls on top of jars that hold
/// strangers, one whose own jar holds none goes home, for good; failing that, one goes to a jar where it buries no
/// stranger, so that the jar it leaves is dug out.
std::pair<Seen, size_t> NextMove()
{
    for (const Seen& ball : page["ball"].Children())
        if (!JarOf(ball))
            return {ball, JarFor(ball)};
    std::vector<Seen> tops;
    for (size_t jar = 0; jar < flavours.size(); ++jar)
        if (!IsClean(jar))
            tops.push_back(InJar(jar).back());
    for (const Seen& top : tops)
        if (IsClean(JarFor(top)))
            return {top, JarFor(top)};
    // A clean jar waits for its own ball, buried elsewhere: what lies on that ball goes to a third jar, not into the
    // clean one, or the balls would only go round.
    for (size_t home = 0; home < flavours.size(); ++home) {
        const Seen own = page["ball/" + flavours[home]];
        const std::optional<size_t> at = JarOf(own);
        if (!IsClean(home) || !at || *at == home)
            continue;
        const Seen top = InJar(*at).back();
        for (size_t jar = 0; jar < flavours.size(); ++jar)
            if (jar != home && jar != *at)
                return {top, jar};
    }
    for (const Seen& top : tops)
        for (size_t jar = 0; jar < flavours.size(); ++jar)
            if (jar != JarOf(top) && IsClean(jar))
                return {top, jar};
    if (tops.empty())
        return {};
    return {tops.front(), (*JarOf(tops.front()) + 1) % flavours.size()};
}

} // namespace

PLAYTHROUGH(UIFantaPage)
{
    // Let go over a peg, a ball glances into whichever lane it falls to; let go in a lane, it drops into that jar. A
    // ball dropped into a jar of another flavour does not count.
    if (IsUntouched()) {
        const Seen lime = page["ball/lime"];
        co_await Drop(lime, 1);
        ExpectNotWon();
    }
    while (!IsWon()) {
        const auto [ball, jar] = NextMove();
        Expect(static_cast<bool>(ball), "a ball to move while the level is not won");
        co_await Drop(ball, jar);
    }
}
