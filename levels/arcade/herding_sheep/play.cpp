#include "tools/playtest/play/Play.h"

#include <algorithm>

using namespace playtest;

namespace {

/// The meadow, in pixels: above the brook and below the pen.
constexpr float fieldBottom = 500;
constexpr float fieldTop = 3120 - 860;
/// A sheep runs from a dog nearer than this.
constexpr float scare = 300;
/// Where the dog waits below a sheep to send it up.
constexpr float behind = 210;

/// The sheep still on the meadow: a penned one stands in the pen, above the meadow's top.
std::vector<Seen> FreeSheep()
{
    std::vector<Seen> free;
    for (const Seen& sheep : page.Children("sheep"))
        if (sheep.Position().y < fieldTop + 120)
            free.push_back(sheep);
    return free;
}

/// Keeps the dog's goal where the dog can stand.
Vec2 InField(Vec2 goal, Vec2 dogHalf)
{
    return {std::clamp(goal.x, dogHalf.x, 1440 - dogHalf.x),
            std::clamp(goal.y, fieldBottom + dogHalf.y, fieldTop - dogHalf.y)};
}

/// Where the dog should head for to drive this sheep towards the pen: from below it, a little to its outer side,
/// going round it first when it stands level with the sheep or above it.
Vec2 Goal(Vec2 dog, Vec2 sheep, Vec2 dogHalf)
{
    const float outward = sheep.x < 720 ? -1.f : 1.f;
    const Vec2 below = InField({sheep.x + outward * 60, sheep.y - behind}, dogHalf);
    if (dog.y < sheep.y - behind / 2 || std::abs(dog.y - below.y) < 40)
        return below;
    const float side = std::abs(dog.x - sheep.x) > 40 ? (dog.x < sheep.x ? -1.f : 1.f) : outward;
    const float roundX = sheep.x + side * (scare + 100);
    const bool roomy = roundX > dogHalf.x && roundX < 1440 - dogHalf.x;
    return InField({roomy ? roundX : sheep.x - side * (scare + 100), below.y}, dogHalf);
}

} // namespace

PLAYTHROUGH(HerdingSheepPage)
{
    const Seen collie = page["collie"];
    if (IsUntouched()) {
        // The mistake: running the dog up into the middle of the flock, which scatters the sheep every way.
        co_await finger.Drag(collie, Vec2(720, fieldTop - 300));
        co_await Seconds(1.5f);
        ExpectNotWon();
    }
    co_await finger.Press(collie);
    const Vec2 offset = collie.Position() - finger.Position();
    while (!IsWon()) {
        const std::vector<Seen> sheep = FreeSheep();
        if (sheep.empty()) {
            co_await NextFrame();
            continue;
        }
        // The sheep nearest to the pen first.
        const Seen next = *std::ranges::max_element(sheep, {}, [](const Seen& one) { return one.Position().y; });
        // The dog turns, and the meadow holds it by its length whichever way it faces.
        const Vec2 size = collie.Bounds().Size();
        const Vec2 dogHalf = Vec2(std::max(size.x, size.y) / 2);
        const Vec2 goal = Goal(collie.Position(), next.Position(), dogHalf);
        co_await finger.Steer(goal - offset, 1500);
    }
    co_await finger.Release();
}
