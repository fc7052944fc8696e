#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIScrewPage)
{
    const Seen drill = page["spine_screw"];
    const Seen plank = page["plank"];
    const auto gripAt = [&] { return drill.PointAt(0, 400); };
    // Stroked to the left, the drill stands still and the screw stays where it is.
    if (!IsWon()) {
        const float before = drill.Position().y;
        co_await finger.Press(gripAt());
        co_await finger.MoveBy(Vec2(-400, 0), 0.5f);
        co_await finger.Release();
        co_await Seconds(0.3f);
        Expect(drill.Position().y == before, "a stroke to the left not to drive the screw");
        ExpectNotWon();
    }
    // Stroke after stroke to the right, the screw goes into the plank.
    while (!IsWon()) {
        co_await finger.Press(drill.PointAt(-90, 300));
        co_await finger.MoveBy(Vec2(500, 0), 0.5f);
        co_await finger.Release();
    }
    Expect(drill.Position().y > plank.Bounds().min.y, "the drill to rest on the plank");
}
