#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "tools/playtest/play/Lanes.h"
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A pig looks this far ahead of its middle for another, in screen units.
constexpr float lookFrom = 250;
constexpr float lookTo = 330;
/// Pigs side by side overlap one another's lanes by no more than this, ears and all.
constexpr float lanesApart = 12;

Vec2 Forward(const Seen& pig)
{
    const float angle = glm::radians(pig.Angle());
    return {-std::round(std::cos(angle)), -std::round(std::sin(angle))};
}

/// How far ahead of the pig's middle the nearest pig in its way is, if any.
std::optional<float> Blocker(const Seen& pig, const std::vector<Seen>& pigs)
{
    std::vector<Rect> others;
    for (const Seen& other : pigs)
        if (other != pig)
            others.push_back(other.SolidBounds());
    const Vec2 way = Forward(pig);
    const int axis = way.x != 0 ? 0 : 1;
    const Rect own = pig.SolidBounds();
    const Run run = FreeRun(own, axis, others, {-Run::endless, Run::endless}, lanesApart);
    const float gap = way[axis] > 0 ? run.ahead : run.back;
    if (gap == Run::endless)
        return std::nullopt;
    const float front = way[axis] > 0 ? own.max[axis] : own.min[axis];
    return gap + std::abs(front - pig.Position()[axis]);
}

} // namespace

PLAYTHROUGH(PigKlotskiPage)
{
    co_await Seconds(1.2f);
    {
        // A pig with another right in front of it only bumps.
        const std::vector<Seen> pigs = page.Children("Pig");
        for (const Seen& pig : pigs)
            if (const std::optional<float> ahead = Blocker(pig, pigs); ahead && *ahead < lookFrom) {
                co_await finger.Tap(pig);
                break;
            }
        co_await Seconds(0.8f);
        ExpectNotWon();
    }
    if (IsUntouched()) {
        // Two pigs tapped at once: the second waits for the first to be gone.
        const Seen first = page["Pig03"];
        const Seen second = page["Pig04"];
        const Vec2 secondAt = second.Position();
        co_await finger.Tap(first);
        co_await finger.Tap(second);
        co_await Seconds(0.1f);
        Expect(first.IsShown() && Distance(second.Position(), secondAt) < 1, "one pig trots at a time");
        co_await Seconds(1);
    }
    while (true) {
        const std::vector<Seen> pigs = page.Children("Pig");
        if (pigs.empty())
            break;
        // A pig whose way is clear to the edge leaves; failing that, one with room to trot on gets closer.
        std::optional<Seen> chosen;
        for (const Seen& pig : pigs)
            if (!Blocker(pig, pigs) && pig.Grip()) {
                chosen = pig;
                break;
            }
        if (!chosen)
            for (const Seen& pig : pigs)
                if (Blocker(pig, pigs).value_or(0) > lookTo && pig.Grip()) {
                    chosen = pig;
                    break;
                }
        if (!chosen) {
            // A pig still on its way out is out of reach for a moment.
            const bool isLeaving = std::ranges::any_of(pigs, [](const Seen& pig) { return !pig.Grip(); });
            Expect(isLeaving, "some pig can still move");
            if (!isLeaving)
                co_return;
            co_await Seconds(0.3f);
            continue;
        }
        co_await finger.Tap(*chosen);
        co_await Seconds(0.9f);
    }
}
