#include <fmt/core.h>

#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(ChocolateBoxPage)
{
    // The box holds the chocolates in the order of their slots.
    const std::vector<Seen> chocolates = page["Box"].Children();
    std::vector<Home> homes;
    for (size_t i = 0; i < chocolates.size(); ++i)
        homes.emplace_back(chocolates[i], page[fmt::format("slot{}", i + 1)].Position());
    // Let go on the table, a chocolate goes back to its slot.
    co_await SwapIntoPlaces(homes, Vec2{560, 340}, 0.4f);
}
