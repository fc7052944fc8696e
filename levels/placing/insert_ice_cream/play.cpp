#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

const std::vector<std::string> bars{"Berry", "Choco", "Mango", "Matcha"};

const std::vector<std::string>& SlotNames()
{
    static const std::vector<std::string> names{"MangoSlot", "BerrySlot", "SpareSlot", "ChocoSlot", "MatchaSlot"};
    return names;
}

/// The slot that this bar stands in, all the way down, which the slot's name tells.
std::string HeldBy(const std::string& bar)
{
    for (const std::string& name : SlotNames())
        if (PlaceNamed(page, name).Name() == name + "_" + bar)
            return name;
    return "";
}

std::string FreeSlot()
{
    for (const std::string& name : SlotNames())
        if (PlaceNamed(page, name).Name() == name)
            return name;
    return "";
}

/// Pulls the bar up out of its slot, carries it high over the others and lowers it into the mouth of this one, which
/// lies a little above where a bar rests in it.
Routine Move(const std::string& bar, const std::string& to)
{
    const Seen ice = page[bar];
    const Seen slot = PlaceNamed(page, to);
    const float unit = slot.Bounds().Size().y / 400;
    const float rest = slot.Bounds().max.y;
    co_await finger.Press(ice);
    const Vec2 out{ice.Position().x, rest + 400 * unit};
    co_await finger.Bring(ice, out);
    const Vec2 over{slot.Position().x, out.y};
    co_await finger.Bring(ice, over);
    const Vec2 mouth{slot.Position().x, rest + 185 * unit};
    co_await finger.Bring(ice, mouth);
    co_await finger.Release();
    co_await Seconds(0.9f);
    Expect(HeldBy(bar) == to, "the bar to drop into the slot it was lowered into");
}

bool IsHome(const std::string& bar)
{
    return HeldBy(bar) == bar + "Slot";
}

} // namespace

PLAYTHROUGH(InsertIceCreamPage)
{
    co_await Seconds(0.5f);
    // A bar into the free slot, which is not its own.
    for (const std::string& bar : bars)
        if (const std::string free = FreeSlot(); !free.empty() && free != bar + "Slot") {
            co_await Move(bar, free);
            Expect(!IsHome(bar), "a bar in another's slot to be wrong");
            ExpectNotWon();
            break;
        }

    // Each bar whose own slot is free goes home; when the spare is the free one, a bar in the wrong slot moves there.
    for (int moves = 0; moves < 12 && !IsWon(); ++moves) {
        const std::string free = FreeSlot();
        std::string next;
        for (const std::string& bar : bars)
            if (free == bar + "Slot")
                next = bar;
        for (const std::string& bar : bars)
            if (next.empty() && !IsHome(bar))
                next = bar;
        if (next.empty())
            break;
        co_await Move(next, free);
    }
}
