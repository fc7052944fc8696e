#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Sweeps the brush's tip over a nail row by row, from its bottom to its top, kept just inside its edges.
Routine Sweep(Seen nail, Vec2 tipFromFinger)
{
    const Rect box = nail.Bounds();
    constexpr float margin = 8;
    constexpr float rowGap = 45;
    std::vector<Vec2> path;
    bool forth = true;
    for (float y = box.min.y + margin; y < box.max.y + rowGap - margin; y += rowGap, forth = !forth) {
        const float row = std::min(y, box.max.y - margin);
        path.push_back(Vec2(forth ? box.min.x + margin : box.max.x - margin, row) - tipFromFinger);
        path.push_back(Vec2(forth ? box.max.x - margin : box.min.x + margin, row) - tipFromFinger);
    }
    co_await finger.MoveTo(path.front(), 0.3f);
    for (const Vec2& point : path)
        co_await finger.MoveTo(point, Distance(finger.Position(), point) / 1800);
}

} // namespace

PLAYTHROUGH(NailPolishPage)
{
    const Seen brush = page["brush"];
    const Seen tip = page["brush/Head"];
    co_await finger.Press(brush);
    // Brushing the back of the hand paints nothing, and the wet tip does not show.
    co_await finger.MoveTo(Vec2(500, 1400), 0.5f);
    co_await finger.MoveBy({300, 0}, 0.4f);
    Expect(!tip.IsShown(), "the tip shows only over a nail");
    ExpectNotWon();
    const Vec2 tipFromFinger = tip.Position() - finger.Position();
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& nail : page["BG"].Children("nail")) {
            co_await Sweep(nail, tipFromFinger);
            co_await Seconds(0.2f);
        }
    co_await finger.Release();
    co_await Seconds(1);
}
