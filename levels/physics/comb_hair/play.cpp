#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A hair that has a point left among the teeth; one wholly clear of them is on its way out.
bool IsCaught(Seen hair, Rect comb)
{
    for (const Seen& point : hair.Children("p"))
        if (comb.Contains(point.Position()))
            return true;
    return false;
}

std::vector<Seen> CaughtHairs(Rect comb)
{
    std::vector<Seen> caught;
    for (const Seen& hair : page.Children("hair"))
        if (IsCaught(hair, comb))
            caught.push_back(hair);
    return caught;
}

Seen TipOf(Seen hair)
{
    return hair[hair.Children("p").back().Name()]["grip"];
}

} // namespace

PLAYTHROUGH(CombHairPage)
{
    const Rect comb = page["Comb"].Bounds();
    // A short tug only strains a hair.
    if (const std::vector<Seen> caught = CaughtHairs(comb); caught.size() >= 2 || IsUntouched()) {
        const Seen end = TipOf(caught.at(0));
        co_await finger.Drag(end, end.Position() + Vec2(40, -250));
        co_await Seconds(0.5f);
        ExpectNotWon();
    }
    for (int tries = 0; tries < 12 && !IsWon(); ++tries) {
        const std::vector<Seen> caught = CaughtHairs(comb);
        if (caught.empty() || !TipOf(caught[0]).Grip()) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await finger.Press(TipOf(caught[0]));
        // Far enough down and to the side to pull it loose, then on below the comb.
        co_await finger.MoveBy({-260, -700});
        co_await Seconds(0.6f);
        co_await finger.Release();
        co_await Seconds(0.3f);
    }
}
