#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(FingerprintPage)
{
    const Seen print = page["fingerprint"];
    const Seen lock = page["lock"];
    const Seen head = page["lock/lockHead"];
    // A scan left half run drains first: the padlock's light goes out, then the scan runs back, which takes a run
    // from its end at half speed when it cannot be told how far it had got.
    while (lock.FillAmount() > 0 || head.FillAmount() > 0)
        co_await NextFrame();
    if (!IsUntouched())
        co_await Seconds(3.1f);
    // A tap on the chest's lid does nothing; a short press on the reader scans, but let go too soon it all drains.
    co_await finger.Tap(lock.Centre() + Vec2(0, 600));
    co_await finger.Hold(print, 1);
    co_await Seconds(0.5f);
    Expect(lock.FillAmount() == 0, "a short press not to light the padlock");
    // Held past the scan, the body lights up; let go while it is filling, the light drains from the top first.
    co_await finger.Press(print);
    while (lock.FillAmount() < 0.5f)
        co_await NextFrame();
    co_await finger.Release();
    const float lit = lock.FillAmount();
    co_await Seconds(0.3f);
    Expect(lock.FillAmount() < lit, "the padlock to drain after a release");
    ExpectNotWon();
    // Held until the shackle is full, the padlock springs open.
    co_await finger.Press(print);
    while (head.FillAmount() < 1 && !IsWon())
        co_await NextFrame();
    co_await Seconds(0.5f);
    co_await finger.Release();
}
