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
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (const Seen& blade : blades)
            if (std::abs(Askew(blade)) > 0.5f)
                co_await TurnBy(blade, -Askew(blade));
}
