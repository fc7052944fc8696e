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
    const auto shownPanes = [&rack] {
        std::vector<Seen> shown;
        for (const Seen& slot : rack.Children())
            for (const Seen& pane : slot.Children("Pane"))
                if (pane.Grip())
                    shown.push_back(pane);
        return shown;
    };

    // A pane that shows in the rack, tried on the place of another, goes back to its slot.
    if (const std::vector<Seen> shown = shownPanes(); shown.size() >= 2) {
        co_await finger.Carry(shown[0], PlaceOf(shown[1]));
        co_await Seconds(0.5f);
        Expect(!IsPlaced(shown[0]), "a pane not to go into another's place");
        ExpectNotWon();
    } else {
        Expect(!IsUntouched(), "two panes to show in the rack");
    }

    // Then each pane that shows in the rack goes into its place, until the rack is empty.
    for (int tries = 0; tries < 40 && !IsWon(); ++tries) {
        const std::vector<Seen> shown = shownPanes();
        if (shown.empty()) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await finger.Carry(shown[0], PlaceOf(shown[0]));
        co_await Seconds(0.4f);
    }
}
