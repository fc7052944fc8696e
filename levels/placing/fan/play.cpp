#include <cmath>

#include "tools/playtest/play/Circling.h"

using namespace playtest;

namespace {

/// How far a blade's strip of the painting is turned from upright, counter-clockwise.
float Askew(const Seen& blade)
{
    return DeltaAngle(0, blade["child"].Angle());
}

/// Turns a blade by circling the finger round the rivet from a point of its strip.
Routine TurnBy(const Seen& blade, float degrees)
{
    const std::optional<Vec2> grip = FarGrip(blade["child"], blade.Position());
    if (!grip)
        co_return;
    co_await Circle(finger, blade.Position(), *grip, degrees);
    co_await Seconds(0.2f);
}

/// Turns the blades drawn over a covered one well clear of it, to either side, so that its strip shows again.
Routine Uncover(const std::vector<Seen>& blades, std::size_t covered)
{
    constexpr float clear = 40;
    for (std::size_t front = covered + 1; front < blades.size(); ++front) {
        const float apart = DeltaAngle(blades[covered].Angle(), blades[front].Angle());
        if (std::abs(apart) < clear)
            co_await TurnBy(blades[front], (apart >= 0 ? clear : -clear) - apart);
    }
}

} // namespace

PLAYTHROUGH(UIFanPage)
{
    const std::vector<Seen> blades = page.Children("blade");
    // Half way back is not home: the blade stays askew, and the painting stays broken.
    for (const Seen& blade : blades)
        if (std::abs(Askew(blade)) > 8 && blade["child"].Grip()) {
            co_await TurnBy(blade, -Askew(blade) / 2);
            break;
        }
    ExpectNotWon();

    // Each blade back into its place; a turn loses a little where the finger starts, so look again and mend it.
    // Blades drawn over one that hides wholly under them are turned aside first, and put back in a later round.
    for (int round = 0; round < 8 && !IsWon(); ++round)
        for (std::size_t i = 0; i < blades.size(); ++i) {
            if (std::abs(Askew(blades[i])) <= 0.5f)
                continue;
            if (!FarGrip(blades[i]["child"], blades[i].Position()))
                co_await Uncover(blades, i);
            co_await TurnBy(blades[i], -Askew(blades[i]));
        }
}
