#include <cmath>
#include <map>

#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// The dish of each kind.
const std::map<std::string, std::string> dishOf{
    {"Heart", "Area01"}, {"Round", "Area02"}, {"Flowe", "Area03"}, {"Squar", "Area04"}, {"Toggl", "Area05"}};

/// Around the middle of the dish, so that the buttons do not pile up.
Vec2 SpotIn(Seen dish, int count)
{
    const float angle = count * 1.1f;
    return dish.Position() + Vec2(std::cos(angle), std::sin(angle)) * 95.f;
}

/// The dish that a button belongs in, if it is a button.
Seen DishOf(Seen button)
{
    const auto found = dishOf.find(button.Name().substr(0, 5));
    return found == dishOf.end() ? Seen() : page[found->second];
}

bool IsIn(Seen button, Seen dish)
{
    return Distance(button.Position(), dish.Position()) < dish.Bounds().Size().x / 2;
}

/// Spots on the table clear of the dishes.
const std::vector<Vec2> openTable{{300, 1300}, {700, 1300}, {1000, 1100}, {400, 900}};

/// The buttons on the table and in the dishes.
std::vector<Seen> Buttons()
{
    std::vector<Seen> buttons;
    for (Seen button : page.Children())
        if (DishOf(button))
            buttons.push_back(button);
    return buttons;
}

/// Carries each button that is not in its dish there, but for the one left astray. Buttons that lie over one are put
/// aside first, and taken to their own dishes in a later round.
Routine SortButtons(std::map<std::string, int>& counts, Seen astray)
{
    const std::vector<Seen> buttons = Buttons();
    for (int round = 0; round < 6; ++round)
        for (Seen button : buttons) {
            const Seen dish = DishOf(button);
            if (button == astray || IsIn(button, dish))
                continue;
            if (!button.Grip())
                co_await Uncover(button, buttons, openTable);
            if (button.Grip())
                co_await finger.Carry(button, SpotIn(dish, counts[button.Name().substr(0, 5)]++));
        }
}

} // namespace

PLAYTHROUGH(OrganizeButtonsPage)
{
    std::map<std::string, int> counts;
    // A heart among the round buttons: every button lies in a dish, but one dish holds two kinds.
    const Seen stray = page["Heart1"];
    const bool isStraying = stray.Grip().has_value();
    if (isStraying)
        co_await finger.Carry(stray, SpotIn(page["Area02"], 5));
    co_await SortButtons(counts, isStraying ? stray : Seen());
    co_await Seconds(1);
    if (isStraying) {
        ExpectNotWon();
        // Buttons that were in the dish already may lie over it; they are put aside and sorted again.
        co_await Uncover(stray, Buttons(), openTable);
        co_await finger.Carry(stray, SpotIn(page["Area01"], counts["Heart"]));
        co_await SortButtons(counts, Seen());
    }
}
