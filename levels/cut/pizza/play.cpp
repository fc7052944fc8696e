#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Turns the knife until it points along its line, or so far beside it, and lets go.
Routine Cut(int line, float beside)
{
    const Seen cutpoint = page[fmt::format("Area/cutpoint{}", line)];
    co_await finger.Drag(cutpoint["spine_knife"], cutpoint.PointAt(beside, 420));
    // The stroke, and the parting of the halves.
    co_await Seconds(1.8f);
}

} // namespace

PLAYTHROUGH(UIPizzaPage)
{
    // Let go while the knife is still tilted: a crooked cut, and a fresh pizza comes. The knife waits at the line that
    // is next, which after random play may be a later one.
    // A board that slid away after a crooked cut is let come back first.
    int line = 1;
    for (int wait = 0; wait < 50; ++wait) {
        for (line = 1; line < 3 && !page.Find(fmt::format("Area/cutpoint{}/spine_knife", line)); ++line) {
        }
        if (page[fmt::format("Area/cutpoint{}/spine_knife", line)].Grip())
            break;
        co_await Seconds(0.1f);
    }
    co_await Cut(line, 160);
    co_await Seconds(1.5f);
    ExpectNotWon();
    for (line = 1; line <= 3; ++line)
        co_await Cut(line, 0);
}
