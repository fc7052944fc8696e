#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// From the screwdriver's handle, where the finger holds it, up to the tip of its bit.
constexpr float tipAbove = 525;

/// The lower middle of a screw's head.
Vec2 Head(const Seen& screw)
{
    const Rect box = screw.Bounds();
    return {box.Centre().x, box.min.y};
}

/// In: no more than its head shows below the board.
bool IsIn(const Seen& screw)
{
    return Head(screw).y > page["Top"].Bounds().min.y - screw["Head"].Bounds().Size().y - 2;
}

} // namespace

PLAYTHROUGH(NewScrewPage)
{
    const Seen driver = page["ScrewDriver"];
    const std::vector<Seen> screws = page.Children("screw");

    co_await WaitUntilStill(driver);
    co_await finger.Press(driver);
    co_await Seconds(0.4f);
    // Held a hand's width beside a screw's head, the bit turns nothing.
    for (const Seen& screw : screws)
        if (!IsIn(screw)) {
            const float before = Head(screw).y;
            co_await finger.MoveTo(Head(screw) + Vec2(130, -tipAbove), 0.6f);
            co_await Seconds(1);
            Expect(std::abs(Head(screw).y - before) < 1, "a screw beside the bit to stay still");
            break;
        }
    ExpectNotWon();

    // The bit on each head in turn, held there until the screw is in: up at the board and no longer climbing.
    for (const Seen& screw : screws) {
        for (int look = 0; look < 40 && !IsWon(); ++look) {
            const float before = Head(screw).y;
            co_await finger.MoveTo(Head(screw) - Vec2(0, tipAbove), 0.25f);
            co_await Seconds(0.25f);
            if (IsIn(screw) && std::abs(Head(screw).y - before) < 0.5f)
                break;
        }
    }
    co_await finger.Release();
}
