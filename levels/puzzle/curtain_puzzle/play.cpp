#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(CurtainPuzzlePage)
{
    const Seen left = page["WindowL/blind"], right = page["WindowR/blind"], tin = page["Item01"];

    // A blind raised only a little stays where it is let go, and does not free the tin behind it: seen while the left
    // blind still hangs nearly all the way down with the tin behind it, where no finger can reach it.
    if (left.FillAmount() > 0.9f && !tin.Grip()) {
        co_await finger.Drag(left, left.Position() + Vec2(0, 120));
        co_await Seconds(0.4f);
        const Vec2 tinWas = tin.Position();
        co_await finger.Drag(tin, tin.Position() + Vec2(0, -600));
        co_await Seconds(0.3f);
        Expect(Distance(tin.Position(), tinWas) < 5, "a tin behind the blind to stay put");
        ExpectNotWon();
    }

    // A blind that has rolled up shows nothing of itself.
    for (const Seen& blind : {left, right}) {
        if (blind.FillAmount() == 0)
            continue;
        co_await finger.Drag(blind, blind.Position() + Vec2(0, 500));
        co_await Seconds(0.4f);
    }
    // Each thing goes onto its outline, once more if it was in the way of another or had been put down beside it.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& outline : page["Shelf"].Children("Item")) {
            const Seen item = page[outline.Name()];
            if (Distance(item.Position(), outline.Position()) < 2)
                continue;
            co_await finger.Carry(item, outline.Position() + Vec2(0, 40));
            co_await Seconds(0.4f);
        }
}
