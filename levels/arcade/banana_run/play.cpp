#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The sky above the road: any press there makes the car jump.
const Vec2 sky{720, 1800};
/// A jump keeps the car clear of a plant for about half a second; the middle of that comes this long after the tap.
constexpr float airMiddle = 0.32f;

struct Sighting {
    Seen plant;
    Vec2 at;
};

std::vector<Sighting> LookAtPlants()
{
    std::vector<Sighting> seen;
    for (const Seen& plant : page.Children("Plant"))
        seen.push_back({plant, plant.Position()});
    return seen;
}

/// Seconds until the nearest plant coming at the car reaches its middle, from two looks one frame apart.
float NextPlantIn(float carX, const std::vector<Sighting>& before, const std::vector<Sighting>& now, float frame)
{
    float soonest = 1e9f;
    for (const Sighting& sighting : now)
        for (const Sighting& earlier : before) {
            if (!(earlier.plant == sighting.plant))
                continue;
            const float speed = (earlier.at.x - sighting.at.x) / frame;
            if (speed > 0 && sighting.at.x > carX)
                soonest = std::min(soonest, (sighting.at.x - carX) / speed);
        }
    return soonest;
}

/// The car waits for a tap when the start line stands on the screen and both lie still.
Routine WaitForStartLine(Seen car, Seen start)
{
    while (!IsWon()) {
        co_await WaitUntilStill(start);
        co_await WaitUntilStill(car);
        const float x = start.Position().x;
        if (x > 0 && x < Screen::width)
            co_return;
        co_await Seconds(0.25f);
    }
}

} // namespace

PLAYTHROUGH(BananaRunPage)
{
    const Seen car = page["BananaCar"];
    const Seen start = page["Start"];
    // Off we go, and the first plant is met head on.
    co_await WaitForStartLine(car, start);
    co_await finger.Tap(sky);
    co_await WaitUntilStill(start);
    co_await WaitForStartLine(car, start);
    ExpectNotWon();

    // Then every plant is jumped at its moment, and a run that still goes wrong starts again.
    std::vector<Sighting> before = LookAtPlants();
    Vec2 startBefore = start.Position();
    Vec2 carBefore = car.Position();
    while (!IsWon()) {
        co_await NextFrame();
        const std::vector<Sighting> now = LookAtPlants();
        const float next = NextPlantIn(car.Position().x, before, now, std::max(Time::Delta(), 1e-4f));
        before = now;
        const Vec2 startNow = start.Position();
        const Vec2 carNow = car.Position();
        const bool isWaiting =
            startNow == startBefore && carNow == carBefore && startNow.x > 0 && startNow.x < Screen::width;
        startBefore = startNow;
        carBefore = carNow;
        if ((isWaiting && next > 1) || (!isWaiting && next <= airMiddle)) {
            co_await finger.Tap(sky);
            before = LookAtPlants();
            startBefore = start.Position();
            carBefore = car.Position();
        }
    }
}
