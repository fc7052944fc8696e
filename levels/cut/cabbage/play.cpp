#include <vector>

#include "tools/playtest/play/Circling.h"
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The leaves that still stand on the head, with where to take each: near its tip.
std::vector<std::pair<Seen, Vec2>> StandingLeaves(Vec2 centre)
{
    std::vector<std::pair<Seen, Vec2>> standing;
    for (const Seen& leaf : page.Children("leaf"))
        if (Distance(leaf.Position(), centre) < 1)
            if (const std::optional<Vec2> grip = FarGrip(leaf, centre))
                standing.emplace_back(leaf, *grip);
    return standing;
}

} // namespace

PLAYTHROUGH(CabbagePage)
{
    const Vec2 centre = page["heart"].Position();
    // A leaf swung only a little bends back when it is let go.
    if (IsUntouched()) {
        const auto [leaf, grip] = StandingLeaves(centre).front();
        co_await Circle(finger, centre, grip, 30);
        co_await Seconds(0.6f);
        ExpectNotWon();
        Expect(Distance(leaf.Position(), centre) < 1 && std::abs(leaf.Angle()) < 1,
               "a leaf bent a little springs back");
    }
    // Each leaf is swung well past where it resists, this way or that.
    float way = 1;
    for (int turn = 0; turn < 30 && !IsWon(); ++turn) {
        const std::vector<std::pair<Seen, Vec2>> standing = StandingLeaves(centre);
        if (standing.empty()) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await Circle(finger, centre, standing.front().second, 130 * way);
        way = -way;
        co_await Seconds(0.8f);
    }
}
