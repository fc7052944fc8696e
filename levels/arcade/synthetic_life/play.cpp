#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int lastStage = 10;

/// A creature as it shows in the tank.
struct Creature {
    int stage = 0;
    Vec2 at;
    float radius = 0;
    Vec2 motion; // between the last two looks
};

/// The tank: its inner edges, its floor and its dead line, in screen pixels.
struct Tank {
    float left = 0, right = 0, floor = 0, deadLine = 0, unit = 1;
};

Tank Measure()
{
    const Rect left = page["SideLineLeft"].Bounds(), right = page["SideLineRight"].Bounds();
    Tank tank;
    tank.unit = left.Size().x / 30; // the glass is thirty units thick
    tank.left = left.max.x;
    tank.right = right.min.x;
    tank.floor = left.min.y + 20 * tank.unit;
    tank.deadLine = page["DeadLine"].Bounds().Centre().y;
    return tank;
}

int StageOf(const std::string& name)
{
    return std::stoi(name.substr(4, 2));
}

std::vector<Creature> Look()
{
    std::vector<Creature> seen;
    for (const Seen& thing : page.Children("Life"))
        if (thing.Name().ends_with("(Clone)") && thing.IsShown()) {
            const Rect box = thing["Life"].SolidBounds();
            seen.push_back({StageOf(thing.Name()), thing.Position(), box.Size().x / 2, {}});
        }
    return seen;
}

/// Frames between two looks: more than a physics step, so that whatever falls has moved.
constexpr int lookFrames = 3;

/// Reads the creatures twice, a few frames apart, to see which still move.
Routine LookTwice(std::vector<Creature>& creatures)
{
    const std::vector<Creature> before = Look();
    for (int frame = 0; frame < lookFrames; ++frame)
        co_await NextFrame();
    creatures = Look();
    for (Creature& creature : creatures) {
        float nearest = 1e9f;
        for (const Creature& was : before)
            if (was.stage == creature.stage && Distance(was.at, creature.at) < nearest) {
                nearest = Distance(was.at, creature.at);
                creature.motion = creature.at - was.at;
            }
        // One not seen before, or gone too far to tell, is taken to be on the move.
        if (nearest > creature.radius)
            creature.motion = {0, -creature.radius};
    }
}

/// The creature that hangs over the tank, waiting to be dropped: still, above the dead line.
std::optional<Creature> Hanging(const std::vector<Creature>& creatures, const Tank& tank)
{
    for (const Creature& creature : creatures)
        if (creature.at.y - creature.radius > tank.deadLine && Length(creature.motion) < 0.01f)
            return creature;
    return std::nullopt;
}

bool IsClearing()
{
    return page["DeadLine"].Tint().g < 0.9f;
}

/// Where a creature dropped straight down at x first comes to rest, and on what.
struct Landing {
    float y = 0;
    const Creature* on = nullptr;
    std::vector<const Creature*> touching;
};

Landing Land(float x, float radius, const std::vector<Creature>& creatures, const Tank& tank, const Creature* hanging)
{
    Landing landing{tank.floor + radius, nullptr, {}};
    for (const Creature& other : creatures) {
        if (&other == hanging || other.at.y - other.radius > tank.deadLine + 1)
            continue;
        const float reach = radius + other.radius, dx = std::abs(x - other.at.x);
        if (dx >= reach)
            continue;
        const float y = other.at.y + std::sqrt(reach * reach - dx * dx);
        if (y > landing.y) {
            landing.y = y;
            landing.on = &other;
        }
    }
    for (const Creature& other : creatures)
        if (&other != hanging && Distance(Vec2(x, landing.y), other.at) < radius + other.radius + 6 * tank.unit)
            landing.touching.push_back(&other);
    return landing;
}

/// Where a creature dropped at x goes, the others held still: it falls, rolls off what it lands on, and comes to rest
/// in a hollow, against a wall or on the floor; or it meets its own kind on the way and merges there.
struct Path {
    Vec2 end;
    /// Whom it met, in order.
    std::vector<const Creature*> met;
    /// The creature of its kind that it met, if any: the path ends there.
    const Creature* merged = nullptr;
};

Path Follow(float x, const Creature& drop, const std::vector<Creature>& creatures, const Tank& tank,
            const Creature* hanging)
{
    const float radius = drop.radius;
    std::vector<const Creature*> lying;
    for (const Creature& other : creatures)
        if (&other != hanging && other.at.y - other.radius <= tank.deadLine + 1)
            lying.push_back(&other);
    Path path{Vec2(x, tank.deadLine + 2 * radius), {}, nullptr};
    // Meets the creature; says whether the path ends there.
    const auto meet = [&](const Creature* other) {
        if (std::ranges::find(path.met, other) == path.met.end())
            path.met.push_back(other);
        if (other->stage == drop.stage && drop.stage < lastStage)
            path.merged = other;
        return path.merged != nullptr;
    };
    for (int fall = 0; fall < 20; ++fall) {
        // Straight down onto the highest thing below.
        const Creature* on = nullptr;
        float y = tank.floor + radius;
        for (const Creature* other : lying) {
            const float reach = radius + other->radius, dx = std::abs(path.end.x - other->at.x);
            if (dx >= reach)
                continue;
            const float top = other->at.y + std::sqrt(reach * reach - dx * dx);
            if (top > y && top <= path.end.y + 1) {
                y = top;
                on = other;
            }
        }
        path.end.y = y;
        if (!on || meet(on))
            return path;
        // Then round it, away from its middle, until something stops it or it drops off the side.
        const float reach = radius + on->radius;
        float angle = std::atan2(path.end.x - on->at.x, path.end.y - on->at.y);
        if (std::abs(angle) < 0.01f)
            return path;
        const float turn = angle > 0 ? 0.02f : -0.02f;
        while (std::abs(angle) < 1.5708f) {
            const Vec2 next = on->at + Vec2(std::sin(angle + turn), std::cos(angle + turn)) * reach;
            if (next.x - radius < tank.left || next.x + radius > tank.right || next.y - radius < tank.floor)
                return path;
            bool isStopped = false;
            for (const Creature* other : lying)
                if (other != on && Distance(next, other->at) < radius + other->radius) {
                    if (meet(other))
                        return path;
                    isStopped = true;
                }
            if (isStopped)
                return path;
            angle += turn;
            path.end = next;
        }
    }
    return path;
}

/// Weighs a drop. Meeting its own kind on the way is best, the bigger the better, and better still where the merged
/// one meets its own kind in turn. Else piling high, or burying a small creature, is worse; the big ones are kept to
/// the left, so that the chain of stages lies in order.
float Weigh(float x, const Creature& drop, const std::vector<Creature>& creatures, const Tank& tank,
            const Creature* hanging)
{
    const Path path = Follow(x, drop, creatures, tank, hanging);
    const float height = (path.end.y - tank.floor) / (tank.deadLine - tank.floor);
    float score = -600 * height * height - 100 * height;
    const float stage = static_cast<float>(drop.stage);
    if (path.merged) {
        // The merged one, a size bigger, appears midway between the two.
        const Vec2 made = (path.merged->at + path.end) / 2.f;
        const float grown = drop.radius * 1.22f;
        score += 2000 + 200 * stage + 300 * (1 - height);
        for (const Creature& other : creatures)
            if (&other != path.merged && &other != hanging && other.stage == drop.stage + 1 &&
                Distance(made, other.at) < grown + other.radius + 6 * tank.unit)
                score += 600 + 60 * stage;
        return score;
    }
    if (path.end.y + drop.radius > tank.deadLine - 10 * tank.unit)
        score -= 100000;
    for (const Creature* other : path.met)
        if (other->stage < drop.stage)
            score -= 20 * static_cast<float>(drop.stage - other->stage);
    for (const Creature& other : creatures) {
        if (&other == hanging || Distance(path.end, other.at) > drop.radius + other.radius + 6 * tank.unit)
            continue;
        if (other.stage == drop.stage + 1)
            score += 60;
        else
            score -= 12 * static_cast<float>(std::abs(other.stage - drop.stage));
    }
    const float across = (path.end.x - tank.left) / (tank.right - tank.left);
    score -= across * 25 * stage;
    return score;
}

/// Evenly spaced places across the tank where a creature of this radius can be dropped, and the places right over
/// and about each creature of its kind.
std::vector<float> Spots(const Tank& tank, float radius, int count, const std::vector<Creature>& creatures = {},
                         int stage = 0)
{
    std::vector<float> spots;
    const float low = tank.left + radius, high = std::max(low, tank.right - radius);
    for (int i = 0; i <= count; ++i)
        spots.push_back(low + (high - low) * static_cast<float>(i) / static_cast<float>(count));
    for (const Creature& creature : creatures)
        if (creature.stage == stage)
            for (const float share : {-0.8f, -0.5f, -0.25f, 0.f, 0.25f, 0.5f, 0.8f})
                spots.push_back(std::clamp(creature.at.x + share * (radius + creature.radius), low, high));
    return spots;
}

/// Drops the hanging creature at x.
Routine DropAt(float x, const Tank& tank)
{
    const Vec2 spot(x, (tank.deadLine + tank.floor) / 2 + (tank.deadLine - tank.floor) * 0.2f);
    co_await finger.Tap(spot);
}

/// Waits for a creature to hang, and for the tank to settle a little after the last drop.
Routine AwaitTurn(std::vector<Creature>& creatures, std::optional<Creature>& hanging, const Tank& tank,
                  float settleSeconds)
{
    float waited = 0;
    while (true) {
        co_await LookTwice(creatures);
        waited += lookFrames * Time::Delta();
        hanging = Hanging(creatures, tank);
        if (!hanging || IsClearing())
            continue;
        // The last one dropped has landed, and the pile has settled.
        const bool still = std::ranges::all_of(creatures, [&](const Creature& c) {
            return c.at == hanging->at || Length(c.motion) < 2 * lookFrames * tank.unit;
        });
        if (still || waited > settleSeconds)
            co_return;
    }
}

} // namespace

PLAYTHROUGH(SyntheticLifePage)
{
    const Tank tank = Measure();
    std::vector<Creature> creatures;
    std::optional<Creature> hanging;

    // The mistake: each creature dropped as soon as it hangs, without looking where its kind lies, where the pile
    // stands highest, until the pile crosses the dead line and the tank empties, or the luck of such drops has gone on
    // long enough. After random play, which has made its own mistakes, the game goes on from the tank as it lies.
    for (int drops = 0; IsUntouched() && !IsClearing() && drops < 300 && page["ProgressBar/Fill"].FillAmount() < 0.6f;
         ++drops) {
        co_await AwaitTurn(creatures, hanging, tank, 0);
        if (IsClearing())
            break;
        float worst = tank.left + hanging->radius, highest = -1e9f;
        for (const float x : Spots(tank, hanging->radius, 20)) {
            const Landing landing = Land(x, hanging->radius, creatures, tank, nullptr);
            const bool merges = std::ranges::any_of(
                landing.touching, [&](const Creature* other) { return other->stage == hanging->stage; });
            if (landing.y - (merges ? 1e5f : 0) > highest) {
                highest = landing.y - (merges ? 1e5f : 0);
                worst = x;
            }
        }
        co_await DropAt(worst, tank);
    }
    ExpectNotWon();

    // Then each creature goes where it merges, or else where it piles least.
    while (true) {
        co_await AwaitTurn(creatures, hanging, tank, 1.f);
        const Creature* held = nullptr;
        for (const Creature& creature : creatures)
            if (creature.at == hanging->at)
                held = &creature;
        float best = tank.left + hanging->radius, bestScore = -1e9f;
        for (const float x : Spots(tank, hanging->radius, 40, creatures, hanging->stage)) {
            const float score = Weigh(x, *hanging, creatures, tank, held);
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        co_await DropAt(best, tank);
    }
}
