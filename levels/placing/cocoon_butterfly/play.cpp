#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// A stone laid on its place lies exactly on it; one left where it was dropped lies a little off.
bool IsLaid(const Seen& stone, const Seen& place)
{
    return Distance(stone.Position(), place.Position()) < 1.5f;
}

} // namespace

PLAYTHROUGH(CocoonButterflyPage)
{
    const std::vector<std::string> names{"State01_egg", "State02_caterpillar", "State03_cocoon", "State04_emerge",
                                         "State05_butterfly"};
    std::vector<Seen> stones, places;
    for (const std::string& name : names)
        for (const Seen& child : page.Children(name))
            (child.Has("CocoonButterflyController") ? stones : places).push_back(child);
    // Clear table to either side, for stones that lie over the one wanted.
    const std::vector<Vec2> aside{{250, 500}, {1190, 500}, {720, 300}};
    const auto layNext = [&]() -> std::size_t {
        for (std::size_t stage = 0; stage < stones.size(); ++stage)
            if (!IsLaid(stones[stage], places[stage]))
                return stage;
        return stones.size();
    };

    // A stone of a later stage, put down on its place before the stage ahead of it, is left lying where it was put.
    if (const std::size_t next = layNext(); next + 1 < stones.size()) {
        const Seen early = stones.back();
        co_await Uncover(early, stones, aside);
        co_await finger.Carry(early, places.back().Position() + Vec2(30, 20));
        co_await Seconds(0.4f);
        ExpectNotWon();
        Expect(!IsLaid(early, places.back()), "a stone ahead of its stage stays where it was put");
    }

    // So the stones go on in the order of the ring: each one that is not yet on its place is laid there.
    for (int step = 0; step < 10 && !IsWon(); ++step) {
        const std::size_t next = layNext();
        if (next == stones.size())
            break;
        co_await Uncover(stones[next], stones, aside);
        co_await finger.Carry(stones[next], places[next]);
        co_await Seconds(0.4f);
    }
}
