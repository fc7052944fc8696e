#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A point drawn on the sheet, y down, as the screen has it.
Vec2 Sheet(float x, float y)
{
    return page.PointAt(x - 720, 1560 - y);
}

bool IsFlat(const Seen& can)
{
    return can.PictureName() == "img_canspage_3";
}

/// Presses the foot down as far as it goes, holds it there a moment and lets it spring back.
Routine Stamp()
{
    const Seen leg = page["leg"];
    co_await WaitUntilStill(leg);
    co_await finger.Press(leg);
    co_await finger.MoveBy({0, -700}, 0.8f);
    co_await Seconds(0.3f);
    co_await finger.Release();
    co_await Seconds(0.7f);
}

/// Carries a can into the press by a way clear of the cage's walls, and lets go of it there.
Routine IntoPress(Seen can)
{
    co_await WaitForGrip(can);
    const std::optional<Vec2> grip = can.Grip();
    if (!grip)
        co_return;
    co_await finger.Press(*grip);
    const Vec2 hold = *grip - can.Position();
    const Vec2 at = can.Position();
    const float press = Sheet(720, 1760).x;
    // Out of the cage by the way into it, and from anywhere else up, across and down, over the other cans.
    const float binTop = Sheet(0, 2040).y;
    const bool inBin = at.y < binTop && at.x > Sheet(500, 0).x && at.x < Sheet(940, 0).x;
    std::vector<Vec2> way;
    if (inBin)
        way = {Vec2(press, at.y), Sheet(720, 1700)};
    else
        way = {Vec2(at.x, Sheet(0, 1300).y), Sheet(720, 1300), Sheet(720, 1700)};
    for (const Vec2& point : way)
        co_await finger.MoveTo(point + hold, 0.5f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(UICansPage)
{
    const Seen slot = page["triggerNode"];
    // The foot stamped on an empty press squashes nothing.
    if (slot.Children().empty()) {
        co_await Stamp();
        ExpectNotWon();
    }

    for (int turn = 0; turn < 30 && !IsWon(); ++turn) {
        if (!slot.Children().empty()) {
            co_await Stamp();
            continue;
        }
        // The highest can, which has none on top of it.
        Seen next;
        for (const Seen& can : page["cansNode"].Children())
            if (!IsFlat(can) && can.Grip() && (!next || can.Position().y > next.Position().y))
                next = can;
        Expect(static_cast<bool>(next), "a can is left to flatten");
        co_await IntoPress(next);
    }
}
