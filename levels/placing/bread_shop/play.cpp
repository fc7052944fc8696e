#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Puzzles.h"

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

/// Carries every bread that is not on a tray of its kind to a free one, first lifting aside what lies over it.
Routine SetOutBreads(std::vector<Seen> breads, std::vector<Seen> trays)
{
    constexpr int mostRounds = 6;
    // Open spots on the cloth of the counter.
    const std::vector<Vec2> aside{{300, 1000}, {750, 1000}, {300, 700}, {750, 700}};
    const auto holder = [&](Seen tray) {
        return std::ranges::find_if(breads,
                                    [&](Seen bread) { return KindOf(bread) == tray.Name() && IsOn(bread, tray); });
    };
    const auto isSetOut = [&](Seen bread) {
        return std::ranges::any_of(trays,
                                   [&](Seen tray) { return holder(tray) != breads.end() && *holder(tray) == bread; });
    };
    for (int round = 0; round < mostRounds && !IsWon(); ++round)
        for (Seen bread : breads) {
            if (IsWon() || isSetOut(bread))
                continue;
            if (!bread.Grip())
                co_await Uncover(bread, breads, aside);
            const auto free = std::ranges::find_if(
                trays, [&](Seen tray) { return tray.Name() == KindOf(bread) && holder(tray) == breads.end(); });
            if (bread.Grip() && free != trays.end())
                co_await finger.Carry(bread, *free);
        }
}

} // namespace

PLAYTHROUGH(BreadShopPage)
{
    const std::vector<Seen> croissants{page["croissant1"], page["croissant2"], page["croissant3"]};
    const std::vector<Seen> trays = page["places"].Children();
    std::vector<Seen> breads;
    for (Seen bread : page.Children())
        if (bread.Name() != "bakery" && bread.Name() != "places")
            breads.push_back(bread);

    if (IsUntouched()) {
        // The other two croissants on the tray of the first: neither takes it from the first.
        const Seen tray = *std::ranges::find_if(trays, [](Seen tray) { return tray.Name() == "croissant"; });
        co_await finger.Carry(croissants[0], tray);
        co_await finger.Carry(croissants[1], tray.Position() + Vec2(30, 20));
        co_await finger.Carry(croissants[2], tray.Position() + Vec2(-30, 25));
        co_await Seconds(0.5f);
        Expect(IsOn(croissants[0], tray) && !IsOn(croissants[1], tray) && !IsOn(croissants[2], tray),
               "a tray to stay with the bread that holds it");
        ExpectNotWon();
    }

    co_await SetOutBreads(breads, trays);
}
