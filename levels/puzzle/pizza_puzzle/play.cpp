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
    const std::vector<Seen> slots = page["BG"].Children("Pos");
    const Vec2 aside = page["BG"].Position() + Vec2(0, 700);
    if (IsUntouched()) {
        // Round the board from the slot nearest the first slice, but with the first two slices swapped. Each later
        // slice is dropped while it also touches the slices and slots beside its own.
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
        co_await finger.Carry(Slice(2), Spot(aside));
        co_await Seconds(0.3f);
        co_await Carry(Slice(1), slotFor(1));
        co_await Carry(Slice(2), slotFor(2));
        co_return;
    }

    // Round the board the way that most slices already lie; a slice in another's slot is taken off first, and one
    // under others waits for a later round.
    std::vector<int> votes(slots.size());
    for (int number = 1; number <= 8; ++number)
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            if (Distance(Slice(number).Position(), slots[slot].Position()) < 2)
                ++votes[(slot + 8 - (number - 1)) % 8];
    const int start = static_cast<int>(std::ranges::max_element(votes) - votes.begin());
    const auto slotFor = [&](int number) { return slots[(start + number - 1) % 8]; };
    const auto isIn = [&](int number, const Seen& slot) {
        return Distance(Slice(number).Position(), slot.Position()) < 2;
    };
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (int number = 1; number <= 8 && !IsWon(); ++number) {
            const Seen slot = slotFor(number);
            if (isIn(number, slot))
                continue;
            for (int other = 1; other <= 8; ++other)
                if (other != number && isIn(other, slot) && Slice(other).Grip()) {
                    co_await finger.Carry(Slice(other), Spot(aside));
                    co_await Seconds(0.3f);
                }
            if (Slice(number).Grip())
                co_await Carry(Slice(number), slot);
        }
}
