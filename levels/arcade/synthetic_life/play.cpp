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
    Vec2 motion; // over the last frame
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

/// Reads the creatures over two frames, to see which still move.
Routine LookTwice(std::vector<Creature>& creatures)
{
    const std::vector<Creature> before = Look();
    co_await NextFrame();
    creatures = Look();
    for (Creature& creature : creatures) {
        float nearest = 1e9f;
        for (const Creature& was : before)
            if (was.stage == creature.stage && Distance(was.at, creature.at) < nearest) {
                nearest = Distance(was.at, creature.at);
                creature.motion = creature.at - was.at;
            }
        if (nearest > creature.radius)
            creature.motion = {0, 0};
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

/// Weighs a drop: onto its own kind is best, the bigger the better; burying a small creature, or piling high, is
/// worse; the big ones are kept to the left, so that the chain of stages lies in order.
float Weigh(float x, const Creature& drop, const std::vector<Creature>& creatures, const Tank& tank,
            const Creature* hanging)
{
    const Landing landing = Land(x, drop.radius, creatures, tank, hanging);
    const float height = (landing.y - tank.floor) / (tank.deadLine - tank.floor);
    float score = -600 * height * height - 100 * height;
    if (landing.y + drop.radius > tank.deadLine - 10 * tank.unit)
        score -= 100000;
    for (const Creature* other : landing.touching) {
        if (other->stage == drop.stage)
            score += 400 + 40 * static_cast<float>(drop.stage);
        else if (other->stage == drop.stage + 1)
            score += 60;
        else
            score -= 12 * static_cast<float>(std::abs(other->stage - drop.stage)) * (other == landing.on ? 3.f : 1.f);
    }
    const float across = (x - tank.left) / (tank.right - tank.left);
    score -= across * 25 * static_cast<float>(drop.stage);
    return score;
}

/// Evenly spaced places across the tank where a creature of this radius can be dropped.
std::vector<float> Spots(const Tank& tank, float radius, int count)
{
    std::vector<float> spots;
    for (int i = 0; i <= count; ++i)
        spots.push_back(tank.left + radius +
                        (tank.right - tank.left - 2 * radius) * static_cast<float>(i) / static_cast<float>(count));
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
        waited += Time::Delta();
        hanging = Hanging(creatures, tank);
        if (!hanging || IsClearing())
            continue;
        const bool still = std::ranges::all_of(
            creatures, [&](const Creature& c) { return Length(c.motion) < 2 * tank.unit || c.at.y > tank.deadLine; });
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

    // The mistake: each creature dropped without looking where its kind lies, where the pile stands highest, until
    // the pile crosses the dead line and the tank empties, or the luck of such drops has gone on long enough. After
    // random play, which has made its own mistakes, the game goes on from the tank as it lies.
    for (int drops = 0; IsUntouched() && !IsClearing() && drops < 300 && page["ProgressBar/Fill"].FillAmount() < 0.6f;
         ++drops) {
        co_await AwaitTurn(creatures, hanging, tank, 0.5f);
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
        for (const float x : Spots(tank, hanging->radius, 40)) {
            const float score = Weigh(x, *hanging, creatures, tank, held);
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        co_await DropAt(best, tank);
    }
}
