#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How fast a cannonball flies, in pixels a second, and how long the cannon takes to turn.
constexpr float ballSpeed = 3000;
constexpr float turnSeconds = 0.12f;
/// Slimes still this high are behind the buttons at the top.
constexpr float highestTarget = 2650;

std::vector<Seen> Slimes()
{
    std::vector<Seen> slimes;
    for (const char* kind : {"Enemy01(Clone)", "Enemy02(Clone)", "Boss(Clone)"})
        for (const Seen& slime : page.Children(kind))
            if (slime.Tint().a > 0.5f && slime.Position().y < highestTarget)
                slimes.push_back(slime);
    return slimes;
}

/// Aims at the slime nearest the tower, where it will be when the ball arrives.
Routine ShootNearest()
{
    const auto slimes = Slimes();
    if (slimes.empty()) {
        co_await NextFrame();
        co_return;
    }
    const Seen target = *std::ranges::min_element(slimes, {}, [](const Seen& slime) { return slime.Position().y; });
    const Vec2 before = target.Position();
    co_await NextFrame();
    if (!target)
        co_return;
    const Vec2 velocity = (target.Position() - before) * 120.f;
    const Vec2 cannon = page["Tower/Cannon"].Position();
    const float flight = Distance(target.Position(), cannon) / ballSpeed + turnSeconds;
    co_await finger.Tap(target.Position() + velocity * flight);
    co_await Seconds(0.25f);
}

} // namespace

PLAYTHROUGH(TowerDefensePage)
{
    // A shot far to the side turns the cannon only so far, and hits nothing: shown on a game as it starts, since after
    // random play the slimes may be about to break in and start it over.
    if (IsUntouched()) {
        co_await Seconds(1);
        co_await finger.Tap({40, 300});
        co_await Seconds(0.5f);
        Expect(std::abs(page["Tower/Cannon"].Angle() - 75) < 1, "the cannon to stop turning at 75 degrees");
        ExpectNotWon();
    }
    while (true)
        co_await ShootNearest();
}
