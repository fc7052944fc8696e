#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far one stroke carries a bubble at most, in screen units, with a little for the finger's tremor.
constexpr float strokeReach = 50;
constexpr float slack = 4;

/// The bubbles still under the film and not yet on their way out.
std::vector<Seen> Bubbles()
{
    std::vector<Seen> left;
    for (const Seen& bubble : page["phone/screen"].Children())
        if (bubble.Scale().x > 0.9f)
            left.push_back(bubble);
    return left;
}

/// How far a point lies from the nearest edge of the glass.
float FromEdge(Vec2 at)
{
    const Rect glass = page["phone/screen"].Bounds();
    return std::min({at.x - glass.min.x, glass.max.x - at.x, at.y - glass.min.y, glass.max.y - at.y});
}

/// Towards the nearest edge of the glass.
Vec2 Outwards(Vec2 at)
{
    const Rect glass = page["phone/screen"].Bounds();
    const float toLeft = at.x - glass.min.x;
    const float toRight = glass.max.x - at.x;
    const float toBottom = at.y - glass.min.y;
    const float nearest = FromEdge(at);
    if (nearest == toLeft)
        return {-1, 0};
    if (nearest == toRight)
        return {1, 0};
    return nearest == toBottom ? Vec2(0, -1) : Vec2(0, 1);
}

} // namespace

PLAYTHROUGH(UIFoilPage)
{
    // One quick flick across the glass: the bubble follows for a short way only. It is made on the bubble furthest
    // from the edges, which random play may have left close to one, where even a short way takes it out.
    const std::vector<Seen> bubbles = Bubbles();
    const auto inmost =
        std::ranges::max_element(bubbles, {}, [](const Seen& bubble) { return FromEdge(bubble.Position()); });
    if (inmost != bubbles.end() && FromEdge(inmost->Position()) > 2 * strokeReach) {
        const Seen bubble = *inmost;
        const Vec2 before = bubble.Position();
        co_await finger.Swipe(bubble, Outwards(before) * 700.f, 0.05f);
        co_await Seconds(0.3f);
        Expect(Distance(bubble.Position(), before) < strokeReach + slack,
               "a flick to carry a bubble half a unit at most");
        ExpectNotWon();
    }

    // Then stroke after short stroke, each bubble to its nearest edge.
    for (int stroke = 0; stroke < 300 && !IsWon(); ++stroke) {
        const std::vector<Seen> left = Bubbles();
        if (left.empty()) {
            co_await Seconds(0.2f);
            continue;
        }
        const Seen bubble = left.front();
        const Vec2 way = Outwards(bubble.Position()) * 160.f;
        const Vec2 grip = Spot(bubble).Grip();
        co_await finger.Drag(grip, grip + way, 0.3f);
        co_await Seconds(0.15f);
    }
    co_await Seconds(1.5f);
}
