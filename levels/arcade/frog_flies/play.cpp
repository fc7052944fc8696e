#include <optional>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// From the press until the tongue is out at full length and takes what it touches.
constexpr float reachSeconds = 0.5f;
/// The top of the screen belongs to the overlay's buttons and to the hint's lamp that hangs between them.
constexpr float overlayTop = 520;
constexpr float lookFrames = 6;

struct Fly {
    Vec2 at;
    /// Pixels a second.
    Vec2 velocity;
};

/// The flies still free, with how they fly, from two looks a few frames apart.
Routine LookAtFlies(std::vector<Fly>& flies)
{
    std::vector<std::pair<Seen, Vec2>> before;
    for (const Seen& fly : page.Children("fly"))
        before.emplace_back(fly, fly.Position());
    for (int frame = 0; frame < lookFrames; ++frame)
        co_await NextFrame();
    flies.clear();
    for (const auto& [fly, was] : before)
        if (fly && fly.Parent() == page)
            flies.push_back({fly.Position(), (fly.Position() - was) / (lookFrames * Time::frameSeconds)});
}

bool IsFree(Vec2 point)
{
    return point.x > 60 && point.x < Screen::width - 60 && point.y < Screen::height - overlayTop;
}

/// Where to tap so that the tongue lies over the fly that will be easiest to meet.
std::optional<Vec2> Aim(const std::vector<Fly>& flies, Vec2 mouth)
{
    std::optional<Vec2> best;
    float surest = 1e9f;
    for (const Fly& fly : flies) {
        // A fly slows down towards the end of each flight, so it will have gone less far than this.
        const Vec2 ahead = fly.at + fly.velocity * reachSeconds * 0.8f;
        if (!IsFree(ahead))
            continue;
        const float doubt = Length(fly.velocity) + Distance(ahead, mouth) * 0.1f;
        if (doubt < surest) {
            surest = doubt;
            // A little beyond it, so that the tongue covers it wherever along the way it ends up.
            const Vec2 beyond = ahead + Normalized(ahead - mouth) * 120.f;
            best = IsFree(beyond) ? beyond : ahead;
        }
    }
    return best;
}

} // namespace

PLAYTHROUGH(UIFrogPage)
{
    co_await Seconds(0.5f);
    const Vec2 mouth = page["spine_frog/tongue"].Position();
    // A tap down on the water, where no fly ever goes, licks at nothing.
    if (IsUntouched()) {
        co_await finger.Tap(Vec2(1150, 900));
        co_await Seconds(1);
        ExpectNotWon();
    }
    while (!IsWon()) {
        std::vector<Fly> flies;
        co_await LookAtFlies(flies);
        const std::optional<Vec2> aim = Aim(flies, mouth);
        if (!aim)
            continue;
        co_await finger.Tap(*aim);
        // The lick runs its course before the frog can lick again.
        co_await Seconds(0.9f);
    }
}
