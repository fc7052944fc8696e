#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

Seen PlaceOf(Seen pane)
{
    return page["outlines"][pane.Name()];
}

bool IsPlaced(Seen pane)
{
    return Distance(pane.Position(), PlaceOf(pane).Position()) < 2;
}

} // namespace

PLAYTHROUGH(ColorWindowPage)
{
    const Seen rack = page["Scroll View/Viewport/Content"];
    // The first pane tried on the place of the one beside it goes back to its slot.
    const Seen first = rack.Children()[0].Children()[0], second = rack.Children()[1].Children()[0];
    co_await finger.Carry(first, PlaceOf(second));
    co_await Seconds(0.5f);
    Expect(!IsPlaced(first), "a pane not to go into another's place");
    ExpectNotWon();

    // Then each pane that shows in the rack goes into its place, until the rack is empty.
    for (int tries = 0; tries < 40 && !IsWon(); ++tries) {
        std::optional<Seen> next;
        for (const Seen& slot : rack.Children())
            for (const Seen& pane : slot.Children("Pane"))
                if (!next && pane.Grip())
                    next = pane;
        if (!next) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await finger.Carry(*next, PlaceOf(*next));
        co_await Seconds(0.4f);
    }
}
