#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The hairs that still stand on the leg, not those sliding away.
Routine StandingHairs(std::vector<Seen>& standing)
{
    std::vector<Seen> hairs = page["leg"].Children("hair");
    std::vector<Vec2> before;
    for (const Seen& hair : hairs)
        before.push_back(hair.Position());
    co_await Seconds(0.1f);
    standing.clear();
    for (std::size_t i = 0; i < hairs.size(); ++i)
        if (hairs[i] && hairs[i].Position().y > 0 && Distance(before[i], hairs[i].Position()) < 0.5f)
            standing.push_back(hairs[i]);
}

/// Moves the held razor so that its head goes from one point to another in a straight stroke.
Routine Stroke(Vec2 from, Vec2 to, Vec2 headFromFinger)
{
    co_await finger.MoveTo(from - headFromFinger, 0.3f);
    co_await finger.MoveTo(to - headFromFinger, Distance(from, to) / 900);
}

} // namespace

PLAYTHROUGH(UILeghairPage)
{
    const Seen razor = page["razor"];
    co_await finger.Press(razor);
    co_await Seconds(0.6f); // it stands up straight
    const Vec2 head{razor.Position().x, razor.Bounds().max.y - 36};
    const Vec2 headFromFinger = head - finger.Position();

    // Stroking upward, against the hairs, shaves none.
    const Rect leg = page["leg"].Bounds();
    std::vector<Seen> standing;
    co_await StandingHairs(standing);
    if (!standing.empty()) {
        const Vec2 hair = standing.back().Position();
        co_await finger.MoveTo(Vec2(leg.min.x - 150, hair.y - 150) - headFromFinger, 0.4f);
        co_await StandingHairs(standing);
        const std::size_t before = standing.size();
        co_await Stroke({hair.x, hair.y - 150}, {hair.x, hair.y + 250}, headFromFinger);
        co_await StandingHairs(standing);
        Expect(standing.size() == before, "an upward stroke shaves nothing");
    }
    ExpectNotWon();

    // Downward strokes, each through the highest hair still standing.
    for (int round = 0; round < 200 && !standing.empty(); ++round) {
        Vec2 top = standing.front().Position();
        for (const Seen& hair : standing)
            if (hair.Position().y > top.y)
                top = hair.Position();
        co_await finger.MoveTo(Vec2(leg.max.x + 150, top.y + 200) - headFromFinger, 0.3f);
        co_await Stroke({top.x, top.y + 200}, {top.x, top.y - 500}, headFromFinger);
        co_await StandingHairs(standing);
    }
    Expect(standing.empty(), "every hair is shaved");
    co_await finger.Release();
}
