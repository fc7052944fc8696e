#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(UIPigmentPage)
{
    // A pot stands on its holder's shadow, a little up and to the left; the holder is named by its colour.
    std::vector<Home> homes;
    for (Seen holder : page["parent"].Children())
        for (Seen pot : page["parent"].Descendants(holder.Name()))
            if (pot.Tag() == "pigment")
                homes.emplace_back(pot, holder["shadow"].PointAt(-15, 5));
    // Let go on the table, a pot goes back to the holder it came from.
    co_await SwapIntoPlaces(homes, Vec2{500, 700}, 0.5f);
}
