#include "tools/playtest/play/Play.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace playtest;

namespace {

/// The frog's spin, in degrees a second (clockwise).
constexpr float spinPerSecond = 75;
/// How far ahead of the target a tap is made, for the frames between the tap and the take-off.
constexpr float leadDegrees = 2.5f;
constexpr float flightSeconds = 0.35f;

/// The frog rides the pad that it sits on.
Seen Frog()
{
    const std::vector<Seen> frogs = page.Descendants("frog");
    return frogs.empty() ? Seen() : frogs.front();
}

std::vector<Seen> Pads()
{
    return page["lotusleaves"].Children();
}

/// The way the frog faces, in degrees counter-clockwise from straight up the screen.
float Facing()
{
    return Frog().Angle();
}

float Heading(Vec2 from, Vec2 to)
{
    const Vec2 way = to - from;
    return std::atan2(-way.x, way.y) * 180 / std::numbers::pi_v<float>;
}

/// How many degrees the frog must still turn, clockwise, to face that way.
float TurnLeft(float heading)
{
    return std::fmod(std::fmod(Facing() - heading, 360.f) + 360.f, 360.f);
}

float PadRadius(const Seen& pad)
{
    return pad.Bounds().Size().x / 2;
}

Seen PadUnder()
{
    Seen best;
    float nearest = 1e9f;
    for (const Seen& pad : Pads())
        if (Distance(pad.Position(), Frog().Position()) < nearest) {
            nearest = Distance(pad.Position(), Frog().Position());
            best = pad;
        }
    return best;
}

bool IsReady()
{
    // Spinning on its pad: full size, idle and at the middle of a pad.
    return Frog() && Frog().Scale().x > 0.99f && Frog().Animation() == "idle" &&
           Distance(PadUnder().Position(), Frog().Position()) < PadRadius(PadUnder()) * 0.5f;
}

Routine WaitUntilReady()
{
    while (!IsReady() && !IsWon())
        co_await NextFrame();
    co_await Seconds(0.4f);
}

/// Taps as the frog swings round to face `heading`, if it still does so once the frog is ready.
Routine JumpTowards(std::function<float()> heading)
{
    while (!IsWon()) {
        const float wanted = heading();
        const float left = std::isnan(wanted) ? -1 : TurnLeft(wanted);
        if (left > leadDegrees - 1 && left < leadDegrees + 1.5f) {
            co_await finger.Tap({Screen::width * 0.3f, Screen::height * 0.55f});
            break;
        }
        co_await NextFrame();
    }
    co_await Seconds(flightSeconds + 0.3f);
}

} // namespace

PLAYTHROUGH(FrogCrossRiverPage)
{
    co_await WaitUntilReady();
    // The mistake: a leap away from every pad, into the open water. Where it splashes tells how far the frog jumps.
    const Vec2 start = Frog().Position();
    float away = 0;
    float loneliest = 0;
    for (float heading = -180; heading < 180; heading += 5) {
        float least = 360;
        for (const Seen& pad : Pads())
            if (Distance(pad.Position(), start) > 10)
                least = std::min(least, std::abs(std::remainder(Heading(start, pad.Position()) - heading, 360.f)));
        if (least > loneliest) {
            loneliest = least;
            away = heading;
        }
    }
    const std::function<float()> awayFromPads = [away] { return away; };
    co_await JumpTowards(awayFromPads);
    // It shrinks away in the splash.
    while (Frog() && Frog().Scale().x > 0.5f)
        co_await NextFrame();
    const float reach = Distance(page["spine_water"].Position(), start);
    ExpectNotWon();

    while (!IsWon()) {
        co_await WaitUntilReady();
        if (IsWon())
            break;
        const Seen from = PadUnder();
        const Vec2 at = Frog().Position();
        const Seen bank = page["WinPos"];
        if (at.y + reach > bank.Bounds().min.y + 20) {
            const std::function<float()> upTheBank = [] { return 0.f; };
            co_await JumpTowards(upTheBank);
            continue;
        }
        // The highest pad up the river that lies a jump away where it will be when the frog comes down; a drifting
        // pad is waited for. Any pad a jump away does, where none up the river ever comes into reach.
        std::vector<Vec2> before;
        for (const Seen& pad : Pads())
            before.push_back(pad.Position());
        int looks = 0;
        const std::function<float()> aim = [at, reach, from, &before, &looks] {
            const std::vector<Seen> pads = Pads();
            const bool anyPad = ++looks > 8 * 120;
            Seen target;
            Vec2 landing;
            for (std::size_t i = 0; i < pads.size(); ++i) {
                const Vec2 now = pads[i].Position();
                const Vec2 coming = now + (now - before[i]) * 120.f * flightSeconds;
                before[i] = now;
                const bool isUp = coming.y > at.y + 20 || (anyPad && pads[i] != from);
                if (isUp && std::abs(Distance(coming, at) - reach) < PadRadius(pads[i]) * 0.6f &&
                    (!target || coming.y > landing.y)) {
                    target = pads[i];
                    landing = coming;
                }
            }
            return target ? Heading(at, landing) : std::numeric_limits<float>::quiet_NaN();
        };
        co_await JumpTowards(aim);
    }
}
