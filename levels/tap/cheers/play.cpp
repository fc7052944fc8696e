#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far below the surface the foam's pivot lies.
constexpr float foamBelowSurface = 140;

/// How much a drink holds, as the eye reads it: from the glass's base up to the foam that rides on the surface.
float Amount(Seen drink)
{
    return drink.Parent()["alcoholTop"].Position().y - drink.Position().y + foamBelowSurface;
}

/// Drags a drink up or down by so much, pressing in the middle of its glass.
Routine Pour(Seen drink, float by)
{
    const Seen glass = drink.Parent();
    co_await finger.Press(glass.Centre());
    co_await finger.MoveBy({0, by}, 0.6f);
    co_await Seconds(0.3f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(CheersPage)
{
    const Seen left = page["cheers/leftglass/alcohol"];
    const Seen right = page["cheers/rightglass/alcohol"];
    co_await Seconds(0.5f);
    // Fill the left glass well past half.
    if (Amount(left) < 260 || Amount(left) > 400)
        co_await Pour(left, 330 - Amount(left));
    const float goal = Amount(left);
    // Filled well past the left one, the right glass does not toast.
    co_await Pour(right, std::min(goal + 80, 445.f) - Amount(right));
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Matched and still held, it waits for the finger to let go; then the glasses clink.
    const Seen glass = right.Parent();
    for (int tries = 0; tries < 4 && !IsWon(); ++tries) {
        co_await finger.Press(glass.Centre());
        co_await finger.MoveBy({0, goal - Amount(right)}, 0.6f);
        for (int nudge = 0; nudge < 6 && std::abs(Amount(right) - goal) > 3; ++nudge)
            co_await finger.MoveBy({0, goal - Amount(right)}, 0.2f);
        co_await Seconds(0.6f);
        Expect(!IsWon(), "no toast while the drink is still held");
        co_await finger.Release();
        co_await Seconds(1);
    }
}
