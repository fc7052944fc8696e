#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen Slice(int number)
{
    return page["Slice" + std::to_string(number)];
}

Routine Carry(Seen slice, Seen slot)
{
    co_await finger.Carry(slice, slot);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(PizzaPuzzlePage)
{
    // Round the board from the slot nearest the first slice, but with the first two slices swapped. Each later slice is
    // dropped while it also touches the slices and slots beside its own.
    const std::vector<Seen> slots = page["BG"].Children("Pos");
    const auto nearest = std::ranges::min_element(
        slots, {}, [](const Seen& slot) { return Distance(slot.Position(), Slice(1).Position()); });
    const int start = static_cast<int>(nearest - slots.begin());
    const auto slotFor = [&](int number) { return slots[(start + number - 1) % 8]; };
    co_await Carry(Slice(2), slotFor(1));
    co_await Carry(Slice(1), slotFor(2));
    for (int number = 3; number <= 8; ++number) {
        co_await Carry(Slice(number), slotFor(number));
        Expect(Distance(Slice(number).Position(), slotFor(number).Position()) < 2, "a slice to settle in its slot");
    }
    ExpectNotWon();

    co_await finger.Carry(Slice(2), Spot(page["BG"].Position() + Vec2(0, 700)));
    co_await Seconds(0.3f);
    co_await Carry(Slice(1), slotFor(1));
    co_await Carry(Slice(2), slotFor(2));
}
