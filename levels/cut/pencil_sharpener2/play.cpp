#include <algorithm>
#include <string>

#include "tools/playtest/play/PutAside.h"

using namespace playtest;

namespace {

/// Sheet points (y down) as the screen has them.
Vec2 OnScreen(float x, float y)
{
    return {x, Screen::height - y};
}

/// Where a pencil in the way is put: on the open table, clear of the sharpener, the holder and one another.
const Vec2 parking[] = {OnScreen(1080, 2150), OnScreen(1080, 2300), OnScreen(1080, 2450), OnScreen(1080, 2000),
                        OnScreen(1080, 1250)};
/// How far right of its place in the holder each pencil lies, in pixels: the holder's places are at its left end.
const float shifts[] = {90, 135, 185, 235};

Seen Pencil(int k)
{
    return page["pencil" + std::to_string(k + 1)];
}

bool IsSharpened(const Seen& pencil)
{
    return pencil["head"].IsShown();
}

/// The pencil's own picture, without its tip.
Rect Body(const Seen& pencil)
{
    return pencil.SolidBounds();
}

Rect Slot()
{
    return page["sharpener/right"].Bounds();
}

std::vector<Seen> Places()
{
    return page["triggers"].Children();
}

/// From the pencil's pivot to its flat end.
float EndOffset(const Seen& pencil)
{
    return pencil.Position().x - Body(pencil).min.x;
}

bool IsInSlot(const Seen& pencil)
{
    const Rect slot = Slot();
    return std::abs(pencil.Position().y - slot.Centre().y) < 3 && Body(pencil).min.x < slot.max.x + 5;
}

Routine Park(const Seen& pencil);

/// Pencils pass over one another, and one may lie wholly under another: that one is put aside first.
Routine Uncover(const Seen& pencil)
{
    if (pencil.Grip())
        co_return;
    for (int k = 0; k < 4; ++k) {
        const Seen other = Pencil(k);
        if (other != pencil && other.Grip() && Body(other).Overlaps(Body(pencil)))
            co_await Park(other);
    }
}

/// Takes a pencil out of the way to a free spot of the table; one in the slot goes out to the right first.
Routine Park(const Seen& pencil)
{
    co_await finger.Press(pencil);
    if (IsInSlot(pencil)) {
        const Vec2 out(340, 0);
        co_await finger.MoveBy(out, 0.5f);
    }
    std::vector<Seen> pencils;
    for (int k = 0; k < 4; ++k)
        pencils.push_back(Pencil(k));
    const Vec2 spot = FreeSpot(parking, {540, 120}, pencils, pencil);
    co_await BringPivotTo(pencil, spot, 0.6f);
    co_await finger.Release();
}

/// Slides the pencil into the slot from the right and pushes it on against the blade until it is sharp, then draws
/// it back out.
Routine Sharpen(const Seen& pencil)
{
    for (int k = 0; k < 4; ++k)
        if (Pencil(k) != pencil && IsInSlot(Pencil(k)))
            co_await Park(Pencil(k));
    const Rect slot = Slot();
    co_await Uncover(pencil);
    co_await finger.Press(pencil);
    if (!IsInSlot(pencil)) {
        const Vec2 before(slot.max.x + 80 + EndOffset(pencil), slot.Centre().y + 12);
        co_await BringPivotTo(pencil, before, 0.7f);
    }
    const Vec2 against(page["sharpener/left"].Bounds().min.x - 40 + EndOffset(pencil), slot.Centre().y);
    co_await BringPivotTo(pencil, against, 0.6f);
    for (int wait = 0; wait < 50 && !IsSharpened(pencil); ++wait)
        co_await Seconds(0.1f);
    const Vec2 out(360, 0);
    co_await finger.MoveBy(out, 0.5f);
    co_await finger.Release();
}

/// Lays the pencil in the holder's place `k`.
Routine Place(const Seen& pencil, int k)
{
    const Seen place = Places().at(k);
    co_await Uncover(pencil);
    co_await finger.Press(pencil);
    const Vec2 to = place.Position() + Vec2(shifts[pencil.Name().back() - '1'], 0);
    co_await BringPivotTo(pencil, to, 0.7f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

/// What lies in the holder's place `k`.
Seen OccupantOf(int k)
{
    const Rect place = Places().at(k).Bounds();
    for (int j = 0; j < 4; ++j)
        if (Body(Pencil(j)).Overlaps(place) && std::abs(Pencil(j).Position().y - place.Centre().y) < 40)
            return Pencil(j);
    return {};
}

} // namespace

PLAYTHROUGH(PencilSharpenerPage2)
{
    // A blunt pencil laid in the holder does not stay in its place.
    if (IsUntouched()) {
        const Seen blunt = Pencil(0);
        const Vec2 was = blunt.Position();
        co_await Place(blunt, 0);
        ExpectNotWon();
        co_await finger.Press(blunt);
        co_await BringPivotTo(blunt, was, 0.6f);
        co_await finger.Release();
    }

    for (int round = 0; round < 3 && !IsWon(); ++round) {
        for (int k = 0; k < 4 && !IsWon(); ++k) {
            const Seen pencil = Pencil(k);
            const Seen occupant = OccupantOf(k);
            if (occupant == pencil && IsSharpened(pencil))
                continue;
            if (occupant && occupant != pencil) {
                co_await Uncover(occupant);
                co_await Park(occupant);
            }
            if (!IsSharpened(pencil))
                co_await Sharpen(pencil);
            co_await Place(pencil, k);
        }
    }
}
