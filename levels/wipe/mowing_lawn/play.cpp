#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The tufts that still stand on the lawn, not those tossed away.
Routine StandingTufts(std::vector<Seen>& standing)
{
    std::vector<Seen> tufts = page.Children("Grass");
    std::vector<Vec2> before;
    for (const Seen& tuft : tufts)
        before.push_back(tuft.Position());
    co_await Seconds(0.1f);
    standing.clear();
    for (std::size_t i = 0; i < tufts.size(); ++i)
        if (tufts[i] && Distance(before[i], tufts[i].Position()) < 3)
            standing.push_back(tufts[i]);
}

} // namespace

PLAYTHROUGH(MowingLawnPage)
{
    // Pulling at a tuft far from the mower does nothing: only the mower cuts.
    const Seen mower = page["mower"];
    std::vector<Seen> standing;
    co_await StandingTufts(standing);
    Seen far;
    for (const Seen& tuft : standing)
        if (Distance(tuft.Position(), mower.Position()) > 500)
            far = tuft;
    if (far) {
        const std::size_t before = standing.size();
        const Vec2 tuft = far.Position();
        co_await finger.Drag(tuft, tuft + Vec2(0, 120));
        co_await StandingTufts(standing);
        Expect(standing.size() == before, "a tuft pulled by hand stays");
    }
    ExpectNotWon();

    // Lead the mower from tuft to tuft, always to the nearest, and wait for it there.
    co_await finger.Press(mower);
    const Vec2 grip = finger.Position() - mower.Position();
    for (int round = 0; round < 200 && !standing.empty() && !IsWon(); ++round) {
        Seen nearest = standing.front();
        for (const Seen& tuft : standing)
            if (Distance(tuft.Position(), mower.Position()) < Distance(nearest.Position(), mower.Position()))
                nearest = tuft;
        const Vec2 goal = nearest.Position();
        co_await finger.MoveTo(goal + grip, Distance(goal, mower.Position()) / 1500);
        for (int wait = 0; wait < 60 && nearest && Distance(mower.Position(), goal) > 40; ++wait)
            co_await Seconds(0.05f);
        co_await StandingTufts(standing);
    }
    co_await finger.Release();
    Expect(IsWon() || standing.empty(), "the whole lawn is mown");
}
