#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(ZipperPage)
{
    const Seen slider = page["zipper"];
    co_await Seconds(0.5f);
    const Vec2 top = slider.Position();
    // Pulled halfway and let go, the zip springs back up.
    co_await finger.Press(slider);
    co_await finger.MoveBy({0, -420}, 0.8f);
    co_await finger.Release();
    co_await Seconds(0.8f);
    ExpectNotWon();
    Expect(Distance(slider.Position(), top) < 5, "the slider to spring back to the top");
    // Pulled all the way down, the door opens.
    co_await finger.Press(slider);
    co_await finger.MoveBy({0, -1150}, 1.6f);
    co_await Seconds(0.3f);
    co_await finger.Release();
}
