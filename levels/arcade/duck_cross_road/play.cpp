#include "tools/playtest/play/Flight.h"

#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

using namespace playtest;

namespace {

// Canvas units of the road, as drawn: the duck stands on the pavement, seven lanes up lie the houses, and a step is
// one lane forward or one duck's width aside.
constexpr float startY = -651;
constexpr float laneStep = 139;
constexpr float sideStep = 157;
constexpr int houseRow = 8;
constexpr std::array<float, 4> doorXs{-471, -157, 157, 471};
/// Half the width of the duck that a car must not touch, with room to spare.
constexpr float duckHalf = 52 + 40;
/// The fastest car crosses the road in five and a half seconds.
constexpr float fastestCar = (1440 + 400) / 5.5f;
constexpr float frameSeconds = 1 / 120.f;
constexpr float stepSeconds = 0.15f;
/// How long a step leaves the duck in the next lane before it can decide again.
constexpr float settleSeconds = 0.3f;

Seen Road()
{
    return page["Road"];
}

/// Screen pixels a canvas unit, from the houses' drawn spacing.
float Scale()
{
    return (Road()["House04"].Position().x - Road()["House01"].Position().x) / 942;
}

Vec2 ToCanvas(Vec2 screen)
{
    return (screen - Road().Position()) / Scale();
}

/// The duck in play: one that is shown and stands below the houses.
Seen Duck()
{
    for (const Seen& duck : Road().Children("Duck("))
        if (duck["Body"].Tint().a > 0.9f && ToCanvas(duck.Position()).y < startY + houseRow * laneStep - laneStep / 2)
            return duck;
    return {};
}

int RowOf(float y)
{
    return static_cast<int>(std::lround((y - startY) / laneStep));
}

/// Where the duck in play stands still, in canvas units, and its row: 0 on the pavement, 1 to 7 in the lanes.
struct Standing {
    Vec2 at;
    int row;
};

/// Nothing while no duck is in play, or while it walks in or steps.
std::optional<Standing> StandingDuck()
{
    const Seen duck = Duck();
    if (!duck)
        return {};
    const Vec2 at = ToCanvas(duck.Position());
    const int row = RowOf(at.y);
    if (std::abs(at.y - (startY + row * laneStep)) > 3)
        return {};
    return Standing{at, row};
}

bool IsDoorOpen(int door)
{
    const Seen house = Road()[fmt::format("House0{}", door + 1)];
    return house["Door"].Position().y > house.Position().y;
}

/// A car as seen, in canvas units a second.
struct Car {
    float x;
    float speed;
    float half;
    int row;
};

class Traffic {
public:
    void Look()
    {
        const auto guess = [](const Seen& car) {
            // Unseen yet to move: it comes in from its own edge as fast as any.
            return Vec2(car.Position().x > Road().Position().x ? -fastestCar : fastestCar, 0) * Scale() * frameSeconds;
        };
        const auto radius = [](const Seen&) { return 0.f; };
        const std::vector<Seen> seen = Road().Children("Car0");
        const std::vector<Flier> fliers = watch.Look(seen, guess, radius);
        cars.clear();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Vec2 at = ToCanvas(fliers[i].at);
            cars.push_back({at.x, fliers[i].velocity.x / Scale() / frameSeconds,
                            seen[i].Bounds().Size().x / Scale() / 2, RowOf(at.y)});
        }
    }

    /// Whether no car of that row covers x at any time from `from` to `to` seconds from now.
    bool IsClear(int row, float x, float from, float to) const
    {
        if (row < 1 || row > 7)
            return true;
        for (const Car& car : cars) {
            if (car.row != row)
                continue;
            const float reach = car.half + duckHalf;
            // The car covers x while |car.x + speed t - x| < reach.
            if (std::abs(car.speed) < 1) {
                if (std::abs(car.x - x) < reach)
                    return false;
                continue;
            }
            const float t1 = (x - reach - car.x) / car.speed;
            const float t2 = (x + reach - car.x) / car.speed;
            if (std::max(t1, t2) > from && std::min(t1, t2) < to)
                return false;
        }
        return true;
    }

    /// Seconds until a car of that row covers x, up to `most`.
    float TimeToHit(int row, float x, float most = 5) const
    {
        for (float t = 0; t < most; t += 0.05f)
            if (!IsClear(row, x, t, t + 0.05f))
                return t;
        return most;
    }

private:
    FlightWatch watch;
    std::vector<Car> cars;
};

Routine Press(const char* button)
{
    co_await finger.Tap(page[button]["Button"]);
}

/// Waits until the duck in play stands still, if there is one.
Routine Settle()
{
    co_await Seconds(stepSeconds + 0.05f);
}

/// Walks one duck after another across, each into the nearest open door, dodging the cars on their seen paths.
Routine Cross()
{
    Traffic traffic;
    while (!IsWon()) {
        traffic.Look();
        const std::optional<Standing> standing = StandingDuck();
        if (!standing) {
            co_await NextFrame();
            continue;
        }
        const auto [at, row] = *standing;
        float door = 0;
        float nearest = 1e9f;
        for (int i = 0; i < std::ssize(doorXs); ++i)
            if (IsDoorOpen(i) && std::abs(doorXs[i] - at.x) < nearest) {
                nearest = std::abs(doorXs[i] - at.x);
                door = doorXs[i];
            }
        const bool isAligned = std::abs(door - at.x) < 5;
        const int toward = door > at.x ? 1 : -1;
        const char* side = toward > 0 ? "BtnRight" : "BtnLeft";
        const bool forwardClear = traffic.IsClear(row + 1, at.x, 0, stepSeconds + settleSeconds + 0.2f);
        if (row == 0 && !isAligned) {
            co_await Press(side);
            co_await Settle();
        } else if (forwardClear && (isAligned || row < 7)) {
            co_await Press("BtnUp");
            co_await Settle();
        } else if (row == 7 && !isAligned && traffic.IsClear(row, at.x + toward * sideStep, 0, 0.6f)) {
            co_await Press(side);
            co_await Settle();
        } else if (traffic.TimeToHit(row, at.x) < 0.4f) {
            // A car is upon it: a hurried step forward, or aside to where the lane stays clear for longer.
            if (traffic.IsClear(row + 1, at.x, 0, stepSeconds + 0.15f) && (isAligned || row < 7)) {
                co_await Press("BtnUp");
            } else {
                const float left = at.x - sideStep > -472 ? traffic.TimeToHit(row, at.x - sideStep) : 0;
                const float right = at.x + sideStep < 472 ? traffic.TimeToHit(row, at.x + sideStep) : 0;
                if (std::max(left, right) > 0.3f)
                    co_await Press(left > right ? "BtnLeft" : "BtnRight");
                else
                    co_await NextFrame();
            }
            co_await Settle();
        } else {
            co_await NextFrame();
        }
    }
}

} // namespace

PLAYTHROUGH(DuckCrossRoadPage)
{
    // The mistake: stepping out right in front of a car, or standing in its way.
    Traffic traffic;
    while (Road().Children("Death(").empty()) {
        traffic.Look();
        const std::optional<Standing> standing = StandingDuck();
        if (standing && standing->row < 7 &&
            !traffic.IsClear(standing->row + 1, standing->at.x, stepSeconds, stepSeconds + 0.2f)) {
            co_await Press("BtnUp");
            co_await Seconds(0.5f);
        } else {
            co_await NextFrame();
        }
    }
    ExpectNotWon();
    co_await Cross();
}
