#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen CompartmentOf(Seen pill)
{
    return page["box"][pill.Name()];
}

/// Screen pixels to a unit of the drawing.
float Unit()
{
    return page["table"].Bounds().Size().x / 1440;
}

bool IsIn(Seen pill)
{
    return Distance(pill.Position(), CompartmentOf(pill).Position()) < 20 * Unit();
}

/// The pill that the finger has lifted: a held pill is drawn a little larger than one that lies.
Seen Held(const std::vector<Seen>& pills)
{
    for (Seen pill : pills)
        if (pill.Scale().x > 1.02f)
            return pill;
    return {};
}

} // namespace

PLAYTHROUGH(PillFillingPage)
{
    std::vector<Seen> pills;
    for (Seen child : page.Children())
        if (child.Has("PillController"))
            pills.push_back(child);

    // The red capsule in the compartment of the yellow one: it is not drawn into it, and stays where it was let go.
    // After random play it may lie under another pill, or there already, so the mistake is made on the first layout.
    const Seen red = page["capsule1"];
    const Seen yellowPlace = CompartmentOf(page["capsule2"]);
    if (IsUntouched() && !IsIn(red) && red.Grip()) {
        const Vec2 near = yellowPlace.Position() + Vec2(30, 25) * Unit();
        co_await finger.Carry(red, near);
        co_await Seconds(0.4f);
        Expect(Distance(red.Position(), yellowPlace.Position()) > 15 * Unit(),
               "a pill to keep out of another's compartment");
        ExpectNotWon();
    }

    // Each let go a little off the middle of its compartment: it is aligned there. A press on a pill that lies under
    // another lifts the one on top, as it would for a player: a loose one is put away, one that lies in its own
    // compartment is set aside on the table below the box until the pill under it is out.
    float belowBox = Screen::height;
    for (Seen pill : pills)
        belowBox = std::min(belowBox, CompartmentOf(pill).Position().y - 250 * Unit());
    for (int round = 0; round < 5 && !IsWon(); ++round)
        for (Seen pill : pills)
            for (int lift = 0; lift < 4 && !IsWon() && !IsIn(pill) && pill.Grip(); ++lift) {
                co_await finger.Press(pill);
                co_await Seconds(0.15f);
                const Seen held = Held(pills);
                if (held && IsIn(held))
                    co_await finger.Bring(held, Vec2(held.Position().x, belowBox));
                else if (held)
                    co_await finger.Bring(held, CompartmentOf(held).Position() + Vec2(25, -20) * Unit());
                co_await finger.Release();
                co_await Seconds(0.2f);
            }
}
