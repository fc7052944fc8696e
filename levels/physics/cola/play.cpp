#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Candies are let go this far above the bottle's mouth.
constexpr float dropHeight = 260;

} // namespace

PLAYTHROUGH(UIColaPage)
{
    const Vec2 mouth = page["enter"].Position();
    const auto candies = [] {
        std::vector<Seen> shown;
        for (const Seen& candy : page.Children("candy"))
            if (candy.IsShown())
                shown.push_back(candy);
        return shown;
    };

    // A candy let go beside the bottle only falls onto the table; caught again as it falls, it stays in the finger.
    if (const std::vector<Seen> lying = candies(); !lying.empty()) {
        const Seen candy = lying.front();
        co_await finger.Carry(candy, mouth + Vec2(-420, dropHeight));
        co_await Seconds(0.08f);
        co_await finger.Press(candy);
        co_await finger.MoveBy({0, 30}, 0.05f);
        const Vec2 caught = candy.Position();
        co_await Seconds(0.5f);
        Expect(Distance(candy.Position(), caught) < 40, "a candy caught as it falls stays where it is held");
        co_await finger.Release();
        co_await Seconds(1);
        ExpectNotWon();
    }

    // Then one after another over the mouth, the nearest to it first.
    for (int attempt = 0; attempt < 12 && !IsWon(); ++attempt) {
        std::vector<Seen> lying = candies();
        if (lying.empty())
            break;
        std::ranges::sort(lying, {}, [&](const Seen& candy) { return Distance(candy.Position(), mouth); });
        co_await finger.Carry(lying.front(), mouth + Vec2(0, dropHeight));
        co_await Seconds(0.8f);
    }
    co_await Seconds(1);
}
