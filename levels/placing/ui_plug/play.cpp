#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPlugPage)
{
    const Seen plug = page["plug"];
    const Seen socket = page["socket"];
    // The socket's top, over its two holes, from the middle of its picture.
    const Vec2 top = socket.Position() + Vec2(0, 195);

    // Let go in the air beside the socket: the plug springs back to the bedside table.
    co_await WaitUntilStill(plug);
    const Vec2 home = plug.Position();
    co_await finger.Carry(plug, top + Vec2(-260, 300));
    co_await Seconds(1.2f);
    ExpectNotWon();
    Expect(Distance(plug.Position(), home) < 10, "a plug let go short of the socket to spring back");

    // Over the holes, then straight down into them.
    co_await finger.Press(plug);
    co_await finger.Bring(plug, top + Vec2(0, 300));
    co_await finger.Bring(plug, top + Vec2(0, 40));
    co_await finger.Release();
}
