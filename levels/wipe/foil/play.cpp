#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Bubbles are pushed by a finger within this many screen units of where they are seen.
constexpr float reach = 200;
/// How far behind a bubble the finger follows it.
constexpr float behind = 140;

std::vector<Seen> Bubbles()
{
    return page["film/foilNode"].Children();
}

Vec2 SeenAt(const Seen& bubble)
{
    return bubble["picture"].Position();
}

/// Towards the nearest edge of the glass.
Vec2 Outwards(Vec2 at, const Rect& glass)
{
    const Vec2 middle = glass.Centre();
    const Vec2 half = glass.Size() / 2.f;
    const Vec2 from = at - middle;
    if (half.x - std::abs(from.x) < half.y - std::abs(from.y))
        return {from.x < 0 ? -1.f : 1.f, 0};
    return {0, from.y < 0 ? -1.f : 1.f};
}

} // namespace

PLAYTHROUGH(FoilPage)
{
    const Rect glass = page["phone/screen"].Bounds();

    // A finger held on the film far from every bubble moves none of them.
    {
        Vec2 spot = glass.Centre();
        float clearest = 0;
        for (float x = glass.min.x + 60; x < glass.max.x - 60; x += 40)
            for (float y = glass.min.y + 60; y < glass.max.y - 60; y += 40) {
                float nearest = 1e9f;
                for (const Seen& bubble : Bubbles())
                    nearest = std::min(nearest, Distance(Vec2(x, y), SeenAt(bubble)));
                if (nearest > clearest) {
                    clearest = nearest;
                    spot = {x, y};
                }
            }
        if (clearest > reach + 60) {
            std::vector<Vec2> before;
            for (const Seen& bubble : Bubbles())
                before.push_back(SeenAt(bubble));
            co_await finger.Hold(spot, 1);
            co_await Seconds(0.3f);
            const std::vector<Seen> after = Bubbles();
            bool still = after.size() == before.size();
            for (std::size_t i = 0; still && i < after.size(); ++i)
                still = Distance(SeenAt(after[i]), before[i]) < 1;
            Expect(still, "bubbles far from the finger to stay");
        }
        ExpectNotWon();
    }

    // Each bubble in turn is chased to its nearest edge by a finger that follows just behind it.
    for (int chase = 0; chase < 60 && !IsWon(); ++chase) {
        const std::vector<Seen> left = Bubbles();
        if (left.empty()) {
            co_await Seconds(0.2f);
            continue;
        }
        const Seen bubble = left.front();
        const Vec2 way = Outwards(SeenAt(bubble), glass);
        co_await finger.Press(SeenAt(bubble) - way * behind);
        for (int frame = 0; frame < 600 && bubble.IsShown(); ++frame)
            co_await finger.Steer(SeenAt(bubble) - way * behind, 700);
        co_await finger.Release();
    }
    co_await Seconds(1);
}
