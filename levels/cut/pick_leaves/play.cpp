#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The leaves still on the tree: shown, on the screen and keeping still, where a torn-off one sinks.
Routine OnTree(std::vector<Seen>& still)
{
    const std::vector<Seen> leaves = page.With("Leaves_PickController");
    std::vector<Vec2> before;
    for (const Seen& leaf : leaves)
        before.push_back(leaf.Position());
    co_await Seconds(0.1f);
    still.clear();
    for (std::size_t i = 0; i < leaves.size(); ++i)
        if (leaves[i].IsShown() && Rect{{}, engine::Screen::size}.Contains(leaves[i].Position()) &&
            Distance(before[i], leaves[i].Position()) < 1)
            still.push_back(leaves[i]);
}

/// Presses a leaf and pulls it away from the middle of the tree.
Routine Pull(Seen leaf, float pixels)
{
    const Vec2 middle = page["tree/spine_leaves"].Bounds().Centre();
    co_await finger.Press(leaf);
    const Vec2 away = Normalized(finger.Position() - middle);
    co_await finger.MoveBy(away * (pixels / 2), 0.2f);
    co_await finger.MoveBy(away * (pixels / 2), 0.2f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(UIPickLeavesPage)
{
    // The tree sprouts first.
    co_await Seconds(2.5f);
    std::vector<Seen> leaves;
    co_await OnTree(leaves);
    Expect(!leaves.empty(), "the tree has leaves");

    // A short tug does not tear a leaf off.
    const Seen first = leaves.front();
    const Vec2 stalk = first.Position();
    co_await Pull(first, 60);
    Expect(Distance(first.Position(), stalk) < 2, "a leaf tugged a little holds on");
    ExpectNotWon();

    // Pulled well away, each leaf tears off and drops.
    for (int round = 0; round < 40; ++round) {
        co_await OnTree(leaves);
        if (leaves.empty())
            break;
        co_await Pull(leaves.front(), 320);
    }
    Expect(leaves.empty(), "every leaf is off");
    co_await Seconds(2);
}
