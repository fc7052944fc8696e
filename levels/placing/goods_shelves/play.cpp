#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A place of this kind of goods that holds none yet.
Seen FreePlace(const std::string& kind)
{
    for (Seen place : page.Children(kind))
        if (place.Name() == kind)
            return place;
    return {};
}

std::string KindOf(Seen good)
{
    std::string kind = good.Name();
    kind.pop_back();
    return kind;
}

/// Lets the good go a little above the place, so that it drops onto the shelf.
Routine Stock(Seen good, Seen place)
{
    co_await finger.Carry(good, place.Position() + Vec2(0, 40));
    co_await Seconds(0.8f);
}

} // namespace

PLAYTHROUGH(GoodsShelvesPage)
{
    std::vector<Seen> goods;
    for (const std::string kind : {"milk", "juice", "cereal", "tea", "soup", "jam"})
        for (const char number : {'1', '2', '3'})
            goods.push_back(page[kind + number]);

    // A carton of milk among the juice.
    const Seen juicePlace = FreePlace("juice");
    co_await Stock(goods[0], juicePlace);
    Expect(juicePlace.Name() == "juice", "a wrong good to leave its place free");
    ExpectNotWon();

    for (Seen good : goods)
        co_await Stock(good, FreePlace(KindOf(good)));
}
