/*
 * Unless the phone starts near the pad, lays it 800 above the pad and expects no win; then lays it
 * on the pad and lets it charge.
 */
#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(WirelessChargingPage)
{
    const Seen phone = page["phone"];
    const Seen pad = page["pad"];

    // Beside the pad the phone does not charge.
    const Vec2 beside = pad.Position() + Vec2(0, 800);
    if (Distance(phone.Position(), pad.Position()) > 300) {
        co_await finger.Carry(phone, beside);
        co_await Seconds(1);
        ExpectNotWon();
    }

    co_await finger.Carry(phone, pad);
    co_await Seconds(3);
}
