#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Presses near the label's top right corner and pulls down and to the left.
Routine Pull(Seen label, Vec2 by)
{
    co_await finger.Press(label.PointAt(420, 420));
    co_await finger.MoveBy(by * 0.5f, 0.5f);
    co_await finger.MoveBy(by * 0.5f, 0.5f);
    co_await finger.Release();
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UILabelPage)
{
    const Seen label = page["label"];
    const Vec2 home = label.Position();
    // Up and to the right it only creases: the label holds.
    co_await Pull(label, {200, 240});
    ExpectNotWon();
    Expect(Distance(label.Position(), home) < 1, "a label pulled up and to the right stays on");
    for (int pull = 0; pull < 8 && Distance(label.Position(), home) < 1 && !IsWon(); ++pull)
        co_await Pull(label, {-760, -760});
}
