#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The height above which a tap is clear of the overlay's lamp and card in the lower right corner.
constexpr float clearOfLamp = 700;

/// A balloon that can still be burst, and is on the screen.
bool IsTarget(const Seen& balloon)
{
    const Vec2 at = balloon.Position();
    return balloon.Animation() != "BOOM" && at.y > 250 && at.y < Screen::size.y - 250;
}

} // namespace

PLAYTHROUGH(UIPokeBalloonPage)
{
    const Seen balloons = page["balloonNode"];
    const Seen paw = page["paw"];

    // A finger poking a balloon does nothing to it: only the cat's claws do. It pokes one above the lower right corner,
    // where the hint lamp would take the tap.
    for (int tries = 0; tries < 200; ++tries) {
        const std::vector<Seen> shown = balloons.Children();
        const auto target = std::ranges::find_if(shown, IsTarget);
        if (target != shown.end() && target->Position().y > clearOfLamp && target->Position().y < 1800) {
            co_await finger.Tap(target->Position());
            break;
        }
        co_await Seconds(0.05f);
    }
    co_await Seconds(0.3f);
    ExpectNotWon();

    // Then the paw chases whichever balloon is nearest, until none is left.
    co_await finger.Press(paw);
    for (int frames = 0; frames < 120 * 90 && !balloons.Children().empty(); ++frames) {
        const Vec2 grip = finger.Position() - paw.Position();
        Seen nearest;
        for (const Seen& balloon : balloons.Children())
            if (IsTarget(balloon) && (!nearest || Distance(balloon.Position(), paw.Position()) <
                                                      Distance(nearest.Position(), paw.Position())))
                nearest = balloon;
        // With nothing in reach, wait low on the right, where the balloons come up.
        const Vec2 aim = nearest ? nearest.Position() : Vec2(1100, 700);
        co_await finger.Steer(aim + grip);
    }
    co_await finger.Release();
}
