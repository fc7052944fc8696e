#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A doll still standing in its slot: a popped one has flown off, or is gone.
bool IsInSlot(Seen doll)
{
    const Vec2 at = doll.Position();
    return doll.IsShown() && at.x > 0 && at.x < Screen::width && at.y > 0 && at.y < Screen::height;
}

/// Takes the doll by its head and draws the finger straight up by so much, a little at a time. The doll must come
/// along smoothly, never faster than the finger and never backwards, through the change from the slow to the full
/// grip as much as anywhere else.
Routine PullUp(Seen doll, float travel)
{
    const Vec2 head = doll.PointAt(0, 100);
    co_await finger.Press(head);
    const Vec2 target = head + Vec2(0, travel);
    const float rest = doll.Position().y;
    // The doll pops a little below 0.4 of its height up, and physics throws it: only the pull up to there is judged.
    const float judged = 0.3f * doll.Bounds().Size().y;
    float last = rest;
    while (finger.Position().y < target.y - 0.5f && IsInSlot(doll)) {
        const float from = finger.Position().y;
        co_await finger.Steer(target, 700);
        const float height = last - rest;
        const float rise = doll.Position().y - last;
        const float moved = finger.Position().y - from;
        last = doll.Position().y;
        if (height < judged)
            Expect(rise > -1 && rise < moved + 6, "a pulled doll to follow the finger without a jump");
    }
    co_await Seconds(0.1f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(LassoDollPage)
{
    co_await Seconds(0.5f);
    // A short pull only lifts a doll a little in its slot, and let go it drops back.
    for (const Seen& doll : page.Children("Doll")) {
        if (!IsInSlot(doll))
            continue;
        const Vec2 rest = doll.Position();
        co_await PullUp(doll, 140);
        co_await Seconds(0.8f);
        ExpectNotWon();
        Expect(IsInSlot(doll) && Distance(doll.Position(), rest) < 3, "a doll let go early to settle back in its slot");
        break;
    }
    // Then pull each one all the way out.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& doll : page.Children("Doll")) {
            if (IsWon())
                break;
            if (IsInSlot(doll)) {
                co_await PullUp(doll, 400);
                co_await Seconds(0.3f);
            }
        }
    co_await Seconds(0.5f);
}
