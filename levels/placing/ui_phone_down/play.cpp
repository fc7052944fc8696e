#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPhoneDownPage)
{
    const Seen tray = page["WinArea"];
    const Seen ringing = page["spine_phone"];
    const Seen phone = page["phone"];

    // Put down on the desk above the tray first. The ringing phone turns into the plain one as it is picked up.
    const Vec2 beside = tray.Position() + Vec2(0, 900);
    co_await finger.Press(ringing.IsShown() ? Spot(ringing) : Spot(phone));
    co_await finger.MoveBy({0, 40});
    co_await finger.Bring(phone, beside);
    co_await finger.Release();
    co_await Seconds(0.6f);
    ExpectNotWon();

    co_await finger.Carry(phone, tray);
}
