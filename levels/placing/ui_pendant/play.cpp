#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

struct Pendant {
    Seen it;
    /// From its pivot up to its top.
    float above = 0;
    std::vector<Seen> rests;
};

std::vector<Pendant> Pendants()
{
    std::vector<Pendant> all;
    for (int i = 1; i <= 4; ++i) {
        const std::string name = fmt::format("item{}", i);
        Pendant pendant{page["root"].Descendants(name).front()};
        pendant.above = pendant.it.SolidBounds().max.y - pendant.it.Position().y;
        pendant.rests = page.Children(name);
        std::erase_if(pendant.rests, [&](const Seen& rest) { return rest.Name() != name; });
        all.push_back(pendant);
    }
    return all;
}

/// The height at which every pendant has a resting point for its top.
float LevelTop(const std::vector<Pendant>& pendants)
{
    for (const Seen& first : pendants[0].rests) {
        const float top = first.Position().y + pendants[0].above;
        if (std::ranges::all_of(pendants, [&](const Pendant& pendant) {
                return std::ranges::any_of(pendant.rests, [&](const Seen& rest) {
                    return std::abs(rest.Position().y + pendant.above - top) < 10;
                });
            }))
            return top;
    }
    Expect(false, "a height at which all the tops can be level");
    return 0;
}

Seen RestAt(const Pendant& pendant, float top)
{
    for (const Seen& rest : pendant.rests)
        if (std::abs(rest.Position().y + pendant.above - top) < 10)
            return rest;
    return pendant.rests.front();
}

Routine HangAt(const Pendant& pendant, const Seen& rest)
{
    co_await finger.Carry(pendant.it, rest.Position());
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(UIPendantPage)
{
    const std::vector<Pendant> pendants = Pendants();
    const float top = LevelTop(pendants);

    // The fish settles on a resting point too high for the others.
    for (const Seen& rest : pendants[0].rests)
        if (pendants[0].it.Grip())
            if (std::abs(rest.Position().y + pendants[0].above - top) > 100) {
                co_await HangAt(pendants[0], rest);
                ExpectNotWon();
                break;
            }

    // A pendant hidden behind another is taken once that one has gone to its place.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Pendant& pendant : pendants)
            if (!IsWon() && pendant.it.Grip()) {
                const Seen rest = RestAt(pendant, top);
                if (Distance(pendant.it.Position(), rest.Position()) > 2)
                    co_await HangAt(pendant, rest);
            }
}
