#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Pixels from the middle of the flower to a petal's base, and out along it to where the finger takes it.
constexpr float baseRadius = 70, gripReach = 260;

/// The petals still on the flower: their bases stand around its middle.
std::vector<Seen> PetalsOn(Vec2 centre)
{
    std::vector<Seen> on;
    for (const Seen& petal : page["flower"].Children("petal"))
        if (std::abs(Distance(petal.Position(), centre) - baseRadius) < 4)
            on.push_back(petal);
    return on;
}

/// Takes a petal halfway along and pulls it straight out by so many pixels, holds it there, and lets go.
Routine Pull(const Seen& petal, Vec2 centre, float pixels, float holdSeconds)
{
    const Vec2 out = Normalized(petal.Position() - centre);
    co_await finger.Press(petal.Position() + gripReach * out);
    co_await finger.MoveBy(out * pixels, 0.3f);
    co_await Seconds(holdSeconds);
    co_await finger.MoveBy(out * 200.f + Vec2(0, -200), 0.3f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(PetalPage)
{
    const Vec2 centre = page["flower"].Position();
    // Pulled only a little, a petal springs back and stays on.
    if (IsUntouched()) {
        const Seen petal = PetalsOn(centre).front();
        co_await Pull(petal, centre, 120, 0.8f);
        ExpectNotWon();
        Expect(PetalsOn(centre).size() == 8, "a petal pulled a little stays on");
    }
    // Pulled out to full stretch and held there, each comes off.
    for (int pull = 0; pull < 30 && !IsWon(); ++pull) {
        const std::vector<Seen> on = PetalsOn(centre);
        if (on.empty()) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await Pull(on.front(), centre, 320, 0.9f);
    }
}
