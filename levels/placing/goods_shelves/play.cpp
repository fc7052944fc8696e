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

/// On a place of its kind, which then carries its name.
bool IsStocked(Seen good)
{
    for (Seen place : page.Children(KindOf(good)))
        if (place.Name().find('_') != std::string::npos && place.Name().ends_with(good.Name()) &&
            Distance(place.Position(), good.Position()) < 2)
            return true;
    return false;
}

/// A place of the good's kind that holds none yet, or that the good still holds although it was knocked aside.
Seen PlaceFor(Seen good)
{
    for (Seen place : page.Children(KindOf(good)))
        if (place.Name() == KindOf(good) + "_" + good.Name())
            return place;
    return FreePlace(KindOf(good));
}

} // namespace

PLAYTHROUGH(GoodsShelvesPage)
{
    std::vector<Seen> goods;
    for (const std::string kind : {"milk", "juice", "cereal", "tea", "soup", "jam"})
        for (const char number : {'1', '2', '3'})
            goods.push_back(page[kind + number]);

    // A carton of milk among the juice, while there is juice still to be stocked.
    if (const Seen juicePlace = FreePlace("juice"); juicePlace && !IsStocked(goods[0])) {
        co_await Stock(goods[0], juicePlace);
        Expect(juicePlace.Name() == "juice", "a wrong good to leave its place free");
        ExpectNotWon();
    }

    // Goods that fell or were knocked off are stocked again in a later round.
    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (Seen good : goods)
            if (!IsWon() && !IsStocked(good))
                if (const Seen place = PlaceFor(good))
                    co_await Stock(good, place);
}
