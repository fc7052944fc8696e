#include <algorithm>

#include "tools/playtest/play/PutAside.h"

using namespace playtest;

namespace {

/// Sheet points (y down) as the screen has them.
Vec2 OnScreen(float x, float y)
{
    return {x, Screen::height - y};
}

/// Where sharpened pencils, and pencils in the way, are put aside: clear of the mouth, the case and each other.
const Vec2 parking[] = {OnScreen(1050, 1340), OnScreen(1050, 1500), OnScreen(1050, 1660)};

std::vector<Seen> Pencils()
{
    return page["pencilNode"].Children("pencil-");
}

bool IsSharpened(const Seen& pencil)
{
    return pencil["head"].IsShown();
}

Rect Mouth()
{
    return page["enter"].Bounds();
}

/// The row in front of the mouth, which a pencil on its way in must have to itself.
Rect Approach()
{
    const Rect mouth = Mouth();
    return {{mouth.min.x, mouth.Centre().y - 110}, {mouth.max.x + 800, mouth.Centre().y + 110}};
}

/// From the pencil's pivot to its flat end.
float EndOffset(const Seen& pencil)
{
    return pencil.Position().x - pencil.SolidBounds().min.x;
}

/// Takes the pencil; one lying in the mouth's row is first drawn out to the right, the only way it may go there.
Routine TakeOut(const Seen& pencil)
{
    co_await finger.Press(pencil);
    if (pencil.SolidBounds().Overlaps(Approach())) {
        const float room = Screen::width - 60 - pencil.SolidBounds().max.x;
        const Vec2 out(std::max(0.f, std::min(room, 420.f)), 0);
        co_await finger.MoveBy(out, 0.5f);
    }
}

Routine Park(const Seen& pencil)
{
    co_await TakeOut(pencil);
    const Vec2 spot = FreeSpot(parking, {600, 100}, Pencils(), pencil);
    co_await BringPivotTo(pencil, spot, 0.6f);
    co_await finger.Release();
}

/// Puts aside whatever lies in the mouth's row, then pushes the pencil's end into the mouth and holds it there while
/// the sharpener works.
Routine Sharpen(const Seen& pencil)
{
    for (const Seen& other : Pencils())
        if (other != pencil && other.SolidBounds().Overlaps(Approach()))
            co_await Park(other);
    // One lying wholly under another is reached once that one is put aside.
    if (!pencil.Grip())
        for (const Seen& other : Pencils())
            if (other != pencil && other.Grip() && other.SolidBounds().Overlaps(pencil.SolidBounds()))
                co_await Park(other);
    co_await TakeOut(pencil);
    const Rect mouth = Mouth();
    // Waits just clear of the zone in front of the mouth, so that nothing it crossed keeps it passing through.
    const Vec2 before(page["trigger"].Bounds().max.x + 30 + EndOffset(pencil), mouth.Centre().y);
    co_await BringPivotTo(pencil, before, 0.7f);
    // Clear of everything there, it is solid again before it goes in.
    co_await Seconds(0.3f);
    const Vec2 in(mouth.max.x - 30 + EndOffset(pencil), mouth.Centre().y);
    co_await BringPivotTo(pencil, in, 0.5f);
    for (int wait = 0; wait < 50 && !IsSharpened(pencil); ++wait)
        co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(1.2f);
}

} // namespace

PLAYTHROUGH(UIPencilSharpenerPage)
{
    // A pencil put down in front of the sharpener, short of its mouth, stays as blunt as it was.
    if (IsUntouched()) {
        const Seen first = Pencils().front();
        co_await finger.Press(first);
        const Vec2 shortOf(Mouth().max.x + 120 + EndOffset(first), Mouth().Centre().y);
        co_await BringPivotTo(first, shortOf, 0.8f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    for (int tries = 0; tries < 8 && !IsWon(); ++tries) {
        std::vector<Seen> blunt;
        for (const Seen& pencil : Pencils())
            if (!IsSharpened(pencil))
                blunt.push_back(pencil);
        if (blunt.empty())
            break;
        std::ranges::stable_sort(blunt, {}, [](const Seen& pencil) { return !pencil.Grip(); });
        co_await Sharpen(blunt.front());
        if (IsSharpened(blunt.front()) && !IsWon())
            co_await Park(blunt.front());
    }
}
