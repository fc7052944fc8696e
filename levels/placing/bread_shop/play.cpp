#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::string KindOf(Seen bread)
{
    std::string kind = bread.Name();
    kind.pop_back();
    return kind;
}

bool IsOn(Seen bread, Seen tray)
{
    return Distance(bread.Position(), tray.Position()) < 5;
}

} // namespace

PLAYTHROUGH(BreadShopPage)
{
    const std::vector<Seen> croissants{page["croissant1"], page["croissant2"], page["croissant3"]};
    std::vector<Seen> trays = page["places"].Children();
    const Seen tray = *std::ranges::find_if(trays, [](Seen tray) { return tray.Name() == "croissant"; });

    // The other two croissants on the tray of the first: neither takes it from the first.
    co_await finger.Carry(croissants[0], tray);
    co_await finger.Carry(croissants[1], tray.Position() + Vec2(30, 20));
    co_await finger.Carry(croissants[2], tray.Position() + Vec2(-30, 25));
    co_await Seconds(0.5f);
    Expect(IsOn(croissants[0], tray) && !IsOn(croissants[1], tray) && !IsOn(croissants[2], tray),
           "a tray to stay with the bread that holds it");
    ExpectNotWon();

    std::erase(trays, tray);
    for (Seen bread : page.Children()) {
        if (bread == croissants[0] || bread.Name() == "bakery" || bread.Name() == "places")
            continue;
        const auto free = std::ranges::find_if(trays, [&](Seen tray) { return tray.Name() == KindOf(bread); });
        co_await finger.Carry(bread, *free);
        trays.erase(free);
    }
}
