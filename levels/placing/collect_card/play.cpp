#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The middle of a card lying in the box, where every card goes home.
Vec2 Home()
{
    return page["Cards"].Position();
}

bool IsHome(Seen card)
{
    return Distance(card.Position(), Home()) < 2;
}

/// Slides the card over the slot's mouth from above, then pushes it down home.
Routine SlideIn(Seen card)
{
    const std::optional<Vec2> grip = card.Grip();
    if (!grip)
        co_return;
    const Vec2 hold = *grip - card.Position();
    const Vec2 home = Home();
    const float mouth = page["Cards/card1"].PointAt(0, 700).y - page["Cards/card1"].PointAt(0, 0).y;
    co_await finger.Press(*grip);
    co_await finger.MoveTo(Vec2(home.x, home.y + 1.2f * mouth) + hold, 0.5f);
    co_await finger.MoveTo(Vec2(home.x, home.y + mouth) + hold, 0.3f);
    co_await finger.MoveTo(Vec2(home.x, home.y + 0.1f * mouth) + hold, 0.3f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(CollectCardPage)
{
    // A card dropped on the box's front, beside the slot: it stays a loose card.
    for (Seen card : page["Cards"].Children("card"))
        if (!IsHome(card) && card.Grip()) {
            const std::optional<Vec2> grip = card.Grip();
            const Vec2 beside = Home() + (page["Cards"].PointAt(400, 200) - page["Cards"].PointAt(0, 0));
            co_await finger.Drag(*grip, beside + (*grip - card.Position()), 0.6f);
            co_await Seconds(0.4f);
            Expect(!IsHome(card), "a card let go beside the slot to stay loose");
            ExpectNotWon();
            break;
        }

    // Cards under others wait for a later round.
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (Seen card : page["Cards"].Children("card"))
            if (!IsWon() && !IsHome(card) && card.Grip())
                co_await SlideIn(card);
}
