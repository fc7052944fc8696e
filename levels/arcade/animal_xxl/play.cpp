#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::vector<Seen> Heap()
{
    return page["Animals"].Children();
}

/// The bubbles on the shelf that have not begun to pop.
std::vector<Seen> Shelf()
{
    std::vector<Seen> shelf;
    for (const Seen& slot : page["UnderBar"].Children("pos"))
        for (const Seen& bubble : slot.Children())
            if (bubble.Scale().x > 0.3f)
                shelf.push_back(bubble);
    return shelf;
}

std::vector<Vec2> Places(const std::vector<Seen>& bubbles)
{
    std::vector<Vec2> places;
    for (const Seen& bubble : bubbles)
        places.push_back(bubble.Position());
    return places;
}

/// Waits until the heap lies still and every bubble of the shelf sits in its dip.
Routine Settle()
{
    for (int tries = 0; tries < 60; ++tries) {
        const std::vector<Vec2> before = Places(Heap());
        co_await Seconds(0.1f);
        const std::vector<Vec2> after = Places(Heap());
        bool isStill = before.size() == after.size();
        for (std::size_t i = 0; isStill && i < after.size(); ++i)
            isStill = Distance(before[i], after[i]) < 0.5f;
        for (const Seen& bubble : Shelf())
            isStill = isStill && Distance(bubble.Position(), bubble.Parent().Position()) < 2;
        if (isStill && page["Booms"].Children().empty())
            co_return;
    }
}

/// Taps the highest bubble of a kind that a finger can take.
Routine TakeOne(const std::string& kind)
{
    std::optional<Seen> best;
    for (const Seen& bubble : Heap())
        if (bubble.Name() == kind && bubble.Grip() && (!best || bubble.Position().y > best->Position().y))
            best = bubble;
    if (best)
        co_await finger.Tap(*best);
    co_await Settle();
}

} // namespace

PLAYTHROUGH(AnimalXXLPage)
{
    co_await Settle();
    // One bubble of each kind looks like a fair start, but seven that make no three fill the shelf, and all of them
    // burst.
    if (Shelf().empty() && Heap().size() == 21) {
        std::vector<std::string> kinds;
        for (const Seen& bubble : Heap())
            if (std::ranges::find(kinds, bubble.Name()) == kinds.end())
                kinds.push_back(bubble.Name());
        for (const std::string& kind : kinds)
            co_await TakeOne(kind);
        co_await Seconds(2);
        co_await Settle();
    }
    ExpectNotWon();

    for (int taps = 0; taps < 200 && !IsWon(); ++taps) {
        co_await Settle();
        const std::vector<Seen> heap = Heap();
        if (heap.empty())
            break;
        std::map<std::string, int> onShelf;
        for (const Seen& bubble : Shelf())
            ++onShelf[bubble.Name()];
        // Finish the kind that the shelf holds most of, so that the shelf never fills.
        std::string kind = heap.front().Name();
        for (const Seen& bubble : heap)
            if (onShelf[bubble.Name()] > onShelf[kind])
                kind = bubble.Name();
        co_await TakeOne(kind);
    }
}
