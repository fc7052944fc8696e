#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(NoodlePage)
{
    const Seen mouth = page["mouth"];
    // A tap on the counter does nothing, and a quick sip takes only a little of the noodle.
    co_await finger.Tap(Vec2(300, 400));
    if (IsUntouched()) {
        co_await finger.Hold(mouth, 0.1f);
        co_await Seconds(0.5f);
        Expect(!page["noodle"].Children().empty(), "a quick sip to leave noodle");
    }
    ExpectNotWon();
    // Held, the mouth slurps the whole noodle up.
    co_await finger.Press(mouth);
    for (float waited = 0; !IsWon() && waited < 20; waited += Time::Delta())
        co_await NextFrame();
    co_await finger.Release();
}
