#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a unit of the drawing.
float Unit()
{
    return page["kitchen"].Bounds().Size().x / 1440;
}

Seen CompartmentOf(Seen thing)
{
    return page["drawer/Drawers"][thing.Name()];
}

bool IsPut(Seen thing)
{
    return thing.Parent() == CompartmentOf(thing);
}

/// The drawer stands open when its compartments are below the worktop.
bool IsOpen()
{
    return page["drawer/Drawers"].Children().front().Position().y < page["Desk"].Bounds().min.y;
}

/// Takes the drawer by its front and pulls it down this far, in units of the drawing.
Routine PullDrawer(float units)
{
    co_await finger.Press(page["drawer"]);
    co_await finger.MoveBy({0, -units * Unit()}, 0.6f);
    co_await finger.Release();
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(OrganizeDrawersPage)
{
    std::vector<Seen> things;
    for (Seen thing : page.Descendants("Item"))
        if (thing.Has("DrawersItemController"))
            things.push_back(thing);

    if (!IsOpen()) {
        // The steamer lid dragged straight down while the drawer is shut: it stays on the worktop.
        const Seen lid = page.Find("Item01");
        if (lid && lid.Grip()) {
            co_await finger.Carry(lid, CompartmentOf(lid));
            Expect(lid.Position().y > page["Desk"].Bounds().min.y,
                   "a thing to stay on the worktop while the drawer is shut");
        }
        // The drawer pulled only a little way: it runs back shut.
        co_await PullDrawer(400);
        Expect(!IsOpen(), "a drawer let go early to run back shut");
        ExpectNotWon();
    }
    for (int tries = 0; tries < 3 && !IsOpen(); ++tries)
        co_await PullDrawer(1700);
    Expect(IsOpen(), "the drawer to lock open when pulled all the way");

    // A thing under another waits for a later round, when that one has been put away.
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (Seen thing : things)
            if (!IsWon() && !IsPut(thing) && thing.Grip()) {
                co_await finger.Carry(thing, CompartmentOf(thing));
                co_await Seconds(0.3f);
            }
}
