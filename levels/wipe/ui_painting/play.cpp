#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The tapes still on the wall: those that have not flown off the screen.
std::vector<Seen> TapesOn()
{
    std::vector<Seen> on;
    for (const Seen& tape : page["tape"].Children())
        if (Rect{{}, engine::Screen::size}.Contains(tape.Position()))
            on.push_back(tape);
    return on;
}

/// The tapes are spattered with paint once the wall is done.
bool IsPainted()
{
    return page["tape/up/mainImage"].PictureName().ends_with("up1");
}

/// Grabs a tape near one end and pulls that end along it towards the other: from its right or upper end, or, with
/// `fromStart`, from its left or lower end.
Routine Peel(Seen tape, bool fromStart, float share)
{
    const Rect box = tape.Bounds();
    const bool isTall = box.Size().y > box.Size().x;
    const Vec2 length = isTall ? Vec2(0, box.Size().y) : Vec2(box.Size().x, 0);
    const float side = fromStart ? -1.f : 1.f;
    const Vec2 end = box.Centre() + length * (0.42f * side);
    co_await finger.Drag(end, end - length * (share * side), 0.8f);
    co_await Seconds(0.7f);
}

/// Brushes the whole wall, row by row.
Routine PaintWall()
{
    const Rect wall = page["rawframe"].Bounds();
    constexpr float rowGap = 100;
    std::vector<Vec2> path;
    bool forth = true;
    for (float y = wall.min.y + 30; y < wall.max.y + rowGap - 30; y += rowGap, forth = !forth) {
        const float row = std::min(y, wall.max.y - 30);
        path.push_back({forth ? wall.min.x + 20 : wall.max.x - 20, row});
        path.push_back({forth ? wall.max.x - 20 : wall.min.x + 20, row});
    }
    co_await finger.Press(path.front());
    for (const Vec2& point : path)
        co_await finger.MoveTo(point, Distance(finger.Position(), point) / 2500);
    co_await finger.Release();
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(UIPaintingPage)
{
    if (!IsPainted()) {
        // While the wall is still bare, the tape holds fast.
        const Seen tape = page["tape/up"];
        const float face = tape["mainImage"].FillAmount();
        co_await Peel(tape, false, 0.5f);
        Expect(tape["mainImage"].FillAmount() == face, "the tape stays on while the wall is bare");
        ExpectNotWon();
        for (int coat = 0; coat < 3 && !IsPainted(); ++coat)
            co_await PaintWall();
        Expect(IsPainted(), "a painted wall lets the tapes go");
    }
    // Each tape is pulled right across, from one end or, if its peel has been fixed the other way, from the other.
    for (int pull = 0; pull < 12 && !TapesOn().empty(); ++pull)
        co_await Peel(TapesOn().front(), pull % 2 == 1, 0.9f);
    co_await Seconds(1);
}
