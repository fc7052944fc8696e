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
    const Seen bun1 = page["bun1"], bun2 = page["bun2"];
    std::vector<Seen> trays = page["places"].Children();
    Seen bunTray;
    for (Seen tray : trays)
        if (tray.Name() == "bun" && !bunTray)
            bunTray = tray;

    // Both buns on one tray: the second one does not take it from the first.
    co_await finger.Carry(bun1, bunTray);
    co_await finger.Carry(bun2, bunTray.Position() + Vec2(30, 20));
    co_await Seconds(0.5f);
    Expect(IsOn(bun1, bunTray) && !IsOn(bun2, bunTray), "a tray to stay with the bread that holds it");
    ExpectNotWon();

    std::vector<Seen> freeTrays;
    for (Seen tray : trays)
        if (tray != bunTray)
            freeTrays.push_back(tray);
    for (Seen bread : page.Children()) {
        if (bread == bun1 || !bread.Parent() || bread.Name() == "bakery" || bread.Name() == "places")
            continue;
        const auto tray = std::ranges::find_if(freeTrays, [&](Seen free) { return free.Name() == KindOf(bread); });
        co_await finger.Carry(bread, *tray);
        freeTrays.erase(tray);
    }
}
