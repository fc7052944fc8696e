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

} // namespace

PLAYTHROUGH(PillFillingPage)
{
    std::vector<Seen> pills;
    for (Seen child : page.Children())
        if (child.Has("PillController"))
            pills.push_back(child);

    // The red capsule in the compartment of the yellow one: it is not drawn into it, and stays where it was let go.
    const Seen red = page["capsule1"];
    const Seen yellowPlace = CompartmentOf(page["capsule2"]);
    if (!IsIn(red) && red.Grip()) {
        const Vec2 near = yellowPlace.Position() + Vec2(30, 25) * Unit();
        co_await finger.Carry(red, near);
        co_await Seconds(0.4f);
        Expect(Distance(red.Position(), yellowPlace.Position()) > 15 * Unit(),
               "a pill to keep out of another's compartment");
        ExpectNotWon();
    }

    // Each let go a little off the middle of its compartment: it is aligned there. A pill under another waits.
    for (int round = 0; round < 5 && !IsWon(); ++round)
        for (Seen pill : pills)
            if (!IsWon() && !IsIn(pill) && pill.Grip()) {
                co_await finger.Carry(pill, CompartmentOf(pill).Position() + Vec2(25, -20) * Unit());
                co_await Seconds(0.2f);
            }
}
