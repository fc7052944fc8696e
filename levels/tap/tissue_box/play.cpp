#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a unit of the box's drawing: its two counter windows stand 180 units apart.
float Unit()
{
    return Distance(page["TissueBox/Mask01"].Position(), page["TissueBox/Mask02"].Position()) / 180;
}

/// The tissue that sticks out of the slot now, and not one that flies off torn.
Seen Tissue()
{
    const Vec2 slot = page["TissueBox/Mask01"].Position();
    Seen nearest;
    float best = 800 * Unit();
    for (const Seen& tissue : page.Children("Tissue0"))
        if (const float away = Distance(tissue.Position(), slot); away < best) {
            best = away;
            nearest = tissue;
        }
    return nearest;
}

/// The counter as the box shows it, from the two digits that stand in their windows.
int Shown()
{
    int number = 0;
    for (const char* window : {"TissueBox/Mask01", "TissueBox/Mask02"}) {
        const Seen mask = page[window];
        for (const Seen& digit : mask.Children())
            if (std::abs(digit.Position().y - mask.Position().y) < 40)
                number = number * 10 + std::stoi(digit.Words());
    }
    return number;
}

} // namespace

PLAYTHROUGH(TissueBoxPage)
{
    co_await Seconds(0.5f);
    // Pulled sideways, however far, the tissue only bends and springs back.
    co_await finger.Press(Tissue()["child/second/tip"].Position());
    const float unit = Unit();
    co_await finger.MoveBy({-600 * unit, 40 * unit}, 0.5f);
    co_await finger.MoveBy({1200 * unit, 0}, 0.6f);
    co_await finger.Release();
    co_await Seconds(0.4f);
    ExpectNotWon();
    Expect(Shown() == 50 || !IsUntouched(), "a sideways pull tears nothing");
    for (int pulls = 0; pulls < 80 && !IsWon(); ++pulls) {
        const Seen tissue = Tissue();
        if (!tissue) {
            co_await Seconds(0.2f);
            continue;
        }
        const Vec2 tip = tissue["child/second/tip"].Position();
        co_await finger.Press(tip);
        co_await finger.MoveBy({Random::Float(-60, 60) * unit, 900 * unit}, 0.3f);
        co_await finger.Release();
        co_await Seconds(0.15f);
    }
}
