#include "tools/playtest/play/Puzzles.h"

#include <map>

using namespace playtest;

PLAYTHROUGH(CookiesPage)
{
    // The cups' refusals are shown on a tin as it came, with every cup free.
    if (IsUntouched()) {
        const Seen tin = page["slots"];
        const Seen ring = page["chipNode/6a"];
        const Seen squareCup = tin["13a"];
        co_await finger.Carry(ring, Spot(squareCup.Position() + Vec2(30, 0)));
        co_await Seconds(0.4f);
        Expect(Distance(ring.Position(), squareCup.Position()) > 10, "a cup to refuse a biscuit of another kind");

        // A biscuit frees its cup when it is lifted, even with another one leaning on it.
        const Seen cup = tin["6c"];
        const Seen other = page["chipNode/6b"];
        co_await finger.Carry(ring, cup);
        co_await Seconds(0.4f);
        co_await finger.Carry(other, Spot(cup.Position() + Vec2(75, 0)));
        co_await Seconds(0.4f);
        Expect(Distance(other.Position(), cup.Position()) > 10, "a cup to hold only one biscuit");
        co_await finger.Drag(cup.Position() - Vec2(70, 0), cup.Position() - Vec2(70, 330));
        co_await finger.Tap(other);
        co_await Seconds(0.4f);
        Expect(Distance(other.Position(), cup.Position()) < 1, "an emptied cup to take another biscuit");
    }

    // Like biscuits change cups. One that is taken has a longer name.
    co_await SolvePuzzle(page.With("CookiesController"), [](Seen biscuit) {
        const std::map<std::string, std::string> swaps{{"6b", "6c"}, {"6c", "6b"}, {"13a", "13b"}, {"13b", "13a"}};
        const std::string name = biscuit.Name();
        return page["slots"].Children(swaps.contains(name) ? swaps.at(name) : name).front();
    });
}
