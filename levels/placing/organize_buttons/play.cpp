#include <cmath>
#include <map>

#include "tools/playtest/play/Play.h"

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

} // namespace

PLAYTHROUGH(OrganizeButtonsPage)
{
    std::map<std::string, int> counts;
    // A heart among the round buttons: every button lies in a dish, but one dish holds two kinds.
    const Seen stray = page["Heart1"];
    co_await finger.Carry(stray, SpotIn(page["Area02"], 5));
    for (Seen button : page.Children()) {
        const std::string kind = button.Name().substr(0, 5);
        if (!dishOf.contains(kind) || button == stray)
            continue;
        const Seen dish = page[dishOf.at(kind)];
        co_await finger.Carry(button, SpotIn(dish, counts[kind]++));
    }
    co_await Seconds(1);
    ExpectNotWon();

    co_await finger.Carry(stray, SpotIn(page["Area01"], counts["Heart"]));
}
