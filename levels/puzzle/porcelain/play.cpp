#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

bool IsPlaced(Seen shard)
{
    return Distance(shard.Position(), SameNamedSlot(shard).Position()) < 2;
}

/// The loose shards within reach, those of the lowest outlines first: a vase is built from its foot.
std::vector<Seen> LooseShards()
{
    std::vector<Seen> loose;
    for (const Seen& shard : page.Descendants("Piece"))
        if (shard.Has("PorcelainPieceController") && !IsPlaced(shard) && shard.Grip())
            loose.push_back(shard);
    std::ranges::sort(loose, {}, [](Seen shard) { return SameNamedSlot(shard).Position().y; });
    return loose;
}

} // namespace

PLAYTHROUGH(PorcelainPage)
{
    co_await Seconds(1); // the shards settle on the floor
    // The shard above the foot does not stay up before the foot is in: seen while no shard is in yet.
    const Seen early = page["Piece14"];
    const auto isAny = [] {
        for (const Seen& shard : page.Descendants("Piece"))
            if (shard.Has("PorcelainPieceController") && IsPlaced(shard))
                return true;
        return false;
    };
    if (!isAny() && early.Grip()) {
        co_await finger.Carry(early, SameNamedSlot(early));
        co_await Seconds(1.5f);
        Expect(!IsPlaced(early), "a shard not to go in before the one it rests on");
        ExpectNotWon();
    }

    // Tries the lowest shard first, and comes back to one that will not go in yet.
    for (int tries = 0; tries < 90 && !IsWon(); ++tries) {
        const std::vector<Seen> loose = LooseShards();
        if (loose.empty()) {
            co_await Seconds(0.5f);
            continue;
        }
        const Seen shard = loose[tries % 7 == 6 ? loose.size() - 1 : 0];
        co_await finger.Carry(shard, SameNamedSlot(shard));
        co_await Seconds(0.8f);
    }
}
