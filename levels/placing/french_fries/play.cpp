#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen Fry(int number)
{
    return page["Piece0" + std::to_string(number)];
}

/// Whether the fry stands in the carton: upright, with its foot above the carton's floor.
bool IsIn(Seen fry)
{
    const Rect carton = page["Front"].Bounds();
    return fry.Bounds().min.y > carton.min.y && std::abs(fry.Angle()) < 1;
}

/// Waits until a fry that tumbles has come to rest.
Routine Settled(Seen fry)
{
    for (int look = 0; look < 40; ++look) {
        const Vec2 was = fry.Position();
        const float angle = fry.Angle();
        co_await Seconds(0.1f);
        if (Distance(fry.Position(), was) < 2 && std::abs(fry.Angle() - angle) < 1)
            break;
    }
}

/// Carries a fry into the carton and lets it go at one end of the row there.
Routine ToTheEnd(Seen fry, bool right)
{
    co_await Settled(fry);
    const Rect carton = page["Front"].Bounds();
    const float x = right ? carton.max.x - 80 : carton.min.x + 80;
    co_await finger.Carry(fry, Vec2(x, carton.Centre().y + 380));
    co_await Seconds(0.5f);
}

/// Carries each fry in turn to the right end of the row; first fries lying on it are put away at the left end.
Routine ToTheRightEnd(int number)
{
    const Seen fry = Fry(number);
    for (int tries = 0; tries < 9 && !fry.Grip(); ++tries) {
        Seen cover;
        for (int other = 1; other <= 9; ++other)
            if (other != number && !IsIn(Fry(other)) && Fry(other).Grip() && Fry(other).Bounds().Overlaps(fry.Bounds()))
                cover = Fry(other);
        Expect(static_cast<bool>(cover), "something to lie on a fry that cannot be taken");
        co_await ToTheEnd(cover, false);
    }
    co_await ToTheEnd(fry, true);
}

} // namespace

PLAYTHROUGH(FrenchFriesPage)
{
    // In order from the left, but the last two the wrong way round: the place of fry 8 takes only 8 or 2.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 9, 8})
        co_await ToTheRightEnd(number);
    ExpectNotWon();
    co_await ToTheRightEnd(9);
}
