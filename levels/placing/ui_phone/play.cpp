#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPhonePage)
{
    const Seen charger = page["charger"];
    const Seen port = page["phone/TriggerArea"];
    // From the plug's middle to the tip of its head.
    constexpr float tip = 188;

    // Already in its port after random play, it needs nothing more.
    const auto isIn = [&] { return Distance(charger.Position() + Vec2(0, tip), port.Position()) < 60; };
    if (isIn()) {
        co_await Seconds(6);
        co_return;
    }

    // Pushed against the phone's side, far from its port: it only knocks, and the battery stays flat.
    {
        const Rect body = page["phone/phone"].Bounds();
        co_await finger.Carry(charger, Vec2(body.min.x - 40, body.Centre().y - 400));
        co_await Seconds(0.6f);
        ExpectNotWon();
    }

    // Round the phone's left side if need be, below the port, then straight up into it; the battery then fills.
    const Rect phone = page["phone/phone"].Bounds();
    const float aside = phone.min.x - 140;
    const float below = port.Position().y - tip - 300;
    co_await WaitForGrip(charger);
    co_await finger.Press(charger);
    if (charger.Position().y > below) {
        co_await finger.Bring(charger, {aside, charger.Position().y});
        co_await finger.Bring(charger, {aside, below});
    }
    co_await finger.Bring(charger, {port.Position().x, below});
    co_await finger.Bring(charger, port.Position() - Vec2(0, tip - 10));
    co_await finger.Release();
    co_await Seconds(5);
}
