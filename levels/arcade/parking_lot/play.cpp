#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "tools/playtest/play/Lanes.h"
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The bays' kerb on the screen, and the exit lane up from the top.
constexpr float lotLeft = 90, lotRight = 1350, lotBottom = 980, lotTop = 2240;
constexpr float exitLeft = 510, exitRight = 720;
constexpr float halfWidth = 95;
/// How near two cars' sides may come before they touch.
constexpr float contactReach = 1.5f;
constexpr float endless = Run::endless;

struct Car {
    Seen seen;
    bool isAcross; // slides left and right
    float halfLength;
    Vec2 at;
    bool isMain;
};

std::vector<Car> Look()
{
    std::vector<Car> cars;
    for (const Seen& seen : page.With("ParkingCarController")) {
        const Vec2 size = seen.SolidBounds().Size();
        const bool isAcross = size.x > size.y;
        const float length = std::max(size.x, size.y);
        cars.push_back({seen, isAcross, length > 500 ? 305.f : 200.f, seen.Position(), seen.Name() == "MainCar"});
    }
    return cars;
}

Rect BoxOf(const Car& car, Vec2 at)
{
    const Vec2 half = car.isAcross ? Vec2(car.halfLength, halfWidth) : Vec2(halfWidth, car.halfLength);
    return {at - half, at + half};
}

/// How far the car's middle can slide each way along its axis, with the others where they are.
std::pair<float, float> Room(const std::vector<Car>& cars, const std::vector<Vec2>& at, std::size_t which)
{
    const Car& car = cars[which];
    const Rect own = BoxOf(car, at[which]);
    const int axis = car.isAcross ? 0 : 1;
    const bool isUnderExit = car.isMain && own.min.x >= exitLeft - 1 && own.max.x <= exitRight + 1;
    const Vec2 ends = axis == 0 ? Vec2(lotLeft, lotRight) : Vec2(lotBottom, isUnderExit ? Run::endless : lotTop);
    std::vector<Rect> others;
    for (std::size_t other = 0; other < cars.size(); ++other)
        if (other != which)
            others.push_back(BoxOf(cars[other], at[other]));
    // A car whose side comes within a hair of the lane stops this one too, as the bodies' contacts do: one that
    // random play left overlapping the lane by a fraction of a pixel blocks it.
    Rect lane = own;
    lane.min[1 - axis] -= contactReach;
    lane.max[1 - axis] += contactReach;
    const Run run = FreeRun(lane, axis, others, ends, 0);
    return {at[which][axis] - run.back, at[which][axis] + run.ahead};
}

struct Move {
    std::size_t car;
    float to; // along its axis; endless drives out
};

/// The slides, each as far as the car goes, that free the main car's way out.
std::optional<std::vector<Move>> Plan(const std::vector<Car>& cars)
{
    std::vector<Vec2> start;
    for (const Car& car : cars)
        start.push_back(car.at);
    auto key = [](const std::vector<Vec2>& at) {
        std::vector<int> rounded;
        for (const Vec2 point : at)
            rounded.push_back(static_cast<int>(std::round(point.x / 5)) * 100000 +
                              static_cast<int>(std::round(point.y / 5)));
        return rounded;
    };
    std::map<std::vector<int>, std::pair<std::vector<int>, Move>> from;
    std::map<std::vector<int>, std::vector<Vec2>> states{{key(start), start}};
    from.emplace(key(start), std::pair{key(start), Move{0, 0}});
    std::queue<std::vector<Vec2>> open;
    open.push(start);
    while (!open.empty()) {
        const std::vector<Vec2> at = open.front();
        open.pop();
        for (std::size_t which = 0; which < cars.size(); ++which) {
            const auto [low, high] = Room(cars, at, which);
            const int axis = cars[which].isAcross ? 0 : 1;
            if (cars[which].isMain && high == endless) {
                std::vector<Move> moves{{which, endless}};
                for (std::vector<int> k = key(at); k != key(start); k = from.at(k).first)
                    moves.push_back(from.at(k).second);
                std::ranges::reverse(moves);
                return moves;
            }
            for (const float to : {low, high}) {
                if (std::abs(to - at[which][axis]) < 3)
                    continue;
                std::vector<Vec2> next = at;
                next[which][axis] = to;
                if (from.emplace(key(next), std::pair{key(at), Move{which, to}}).second)
                    open.push(next);
            }
        }
    }
    return std::nullopt;
}

/// Slides a car by its grip; the finger goes a little past where it stops, as the car halts against the next.
Routine Slide(const Car& car, float to)
{
    const int axis = car.isAcross ? 0 : 1;
    const float from = car.at[axis];
    const float past = to == endless ? 900 : to - from + (to > from ? 40 : -40);
    Vec2 shift(0);
    shift[axis] = past;
    const Vec2 grip = Spot(car.seen).Grip();
    co_await finger.Drag(grip, grip + shift, 0.6f);
}

/// How far each car's picture has strayed from its middle, at the most, over a shove.
struct Jolts {
    std::map<std::string, float> most;

    void Look()
    {
        for (const Seen& car : page.With("ParkingCarController")) {
            float& most = this->most[car.Name()];
            most = std::max(most, Distance(car["Image"].Position(), car.Position()));
        }
    }
};

/// Pushes a car by a finger's steady motion, watching the pictures, and holds it against what it met for a moment.
Routine Shove(const Car& car, Vec2 shift, Jolts* jolts)
{
    const Vec2 grip = Spot(car.seen).Grip();
    co_await finger.Press(grip);
    while (Distance(finger.Position(), grip + shift) > 1) {
        co_await finger.Steer(grip + shift, 900);
        jolts->Look();
    }
    for (int frame = 0; frame < 40; ++frame) {
        co_await NextFrame();
        jolts->Look();
    }
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(ParkingLotPage)
{
    co_await Seconds(0.3f);
    {
        // The red car cannot drive out past the cars in its way.
        const std::vector<Car> cars = Look();
        std::vector<Vec2> at;
        for (const Car& car : cars)
            at.push_back(car.at);
        for (std::size_t which = 0; which < cars.size(); ++which)
            if (cars[which].isMain && Room(cars, at, which).second != endless) {
                co_await Slide(cars[which], Room(cars, at, which).second + 200);
                break;
            }
        co_await Seconds(0.5f);
        ExpectNotWon();
    }
    if (IsUntouched()) {
        // The first shoves of the day: a car run into another jolts that one, and one run into the kerb jolts itself.
        const std::vector<Car> cars = Look();
        const auto named = [&](const char* name) {
            return *std::ranges::find_if(cars, [&](const Car& car) { return car.seen.Name() == name; });
        };
        Jolts intoCar;
        co_await Shove(named("CarI"), {-320, 0}, &intoCar);
        Expect(intoCar.most["MainCar"] > 3, "the car run into jolts");
        Expect(intoCar.most["CarI"] < 1, "the car that ran into another keeps still");
        Jolts intoKerb;
        co_await Shove(named("CarF"), {-120, 0}, &intoKerb);
        Expect(intoKerb.most["CarF"] > 3, "a car run into the kerb jolts itself");
        co_await Seconds(0.3f);
    }
    for (int turn = 0; turn < 40 && !IsWon(); ++turn) {
        const std::vector<Car> cars = Look();
        const std::optional<std::vector<Move>> moves = Plan(cars);
        Expect(moves.has_value(), "the red car can still be freed");
        if (!moves)
            co_return;
        co_await Slide(cars[moves->front().car], moves->front().to);
        co_await Seconds(0.3f);
    }
}
