#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The crayons by their places in the box, red first.
std::vector<Seen> Crayons()
{
    std::vector<Seen> crayons = page.Children();
    std::erase_if(crayons, [](Seen thing) { return !thing.Has("CrayonController"); });
    std::ranges::sort(crayons, {}, [](Seen crayon) { return crayon.Name(); });
    return crayons;
}

/// Lifts a crayon into the box and lets it go at the right end of the row there.
Routine ToTheRightEnd(Seen crayon)
{
    const Seen front = page["Front"];
    const Rect box = front.Bounds();
    co_await finger.Carry(crayon, Vec2(box.max.x - 125, box.max.y + 200));
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(UICrayonPage)
{
    // Each crayon in turn goes to the right end of the row, so that the row ends in rainbow order; but at first
    // violet goes in before blue, and all six stand in the box the wrong way round at the end.
    const std::vector<Seen> crayons = Crayons();
    for (const int i : {0, 1, 2, 3, 5, 4})
        co_await ToTheRightEnd(crayons[i]);
    ExpectNotWon();
    co_await ToTheRightEnd(crayons[5]);
}
