#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A pea still resting in its pod: one that was shot has flown off the screen, or is gone.
bool IsInPod(Seen pea)
{
    const Vec2 at = pea.Position();
    return pea.IsShown() && at.x > 0 && at.x < Screen::width && at.y > 0 && at.y < Screen::height;
}

/// Longer than the pop, the wait and the longest trembling.
constexpr float shotSeconds = 1.8f;

} // namespace

PLAYTHROUGH(ShellPeasPage)
{
    co_await Seconds(0.5f);
    // Let go of a pea while it trembles: it settles back into its pod.
    const std::vector<Seen> peas = page.Children("Pea");
    for (const Seen& pea : peas) {
        if (!IsInPod(pea))
            continue;
        const Vec2 rest = pea.Position();
        co_await finger.Hold(pea, 0.6f);
        co_await Seconds(0.4f);
        ExpectNotWon();
        Expect(IsInPod(pea) && Distance(pea.Position(), rest) < 5, "a pea let go too soon goes back to its place");
        break;
    }
    // Then hold each pea until it shoots away.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& pea : page.Children("Pea")) {
            if (IsWon())
                break;
            if (IsInPod(pea))
                co_await finger.Hold(pea, shotSeconds);
        }
}
