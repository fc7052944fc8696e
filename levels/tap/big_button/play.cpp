#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIButton1Page)
{
    co_await Seconds(0.3f);
    const Seen hand = page["land/finger"];
    const Seen button = page["land/button"];
    const Rect buttonBox = button.Bounds();

    // A drag that starts on the wall beside the hand moves nothing.
    const Vec2 before = hand.Position();
    const Vec2 wall{buttonBox.min.x - 150, hand.Position().y};
    co_await finger.Drag(wall, wall - Vec2(0, 500), 0.5f);
    co_await Seconds(0.3f);
    Expect(glm::length(hand.Position() - before) < 1, "the hand where it was");

    // Pressing only a little way and letting the hand back up lets the button spring back.
    const Vec2 grip = *hand.Grip();
    const float gap = hand.Bounds().min.y - buttonBox.max.y;
    co_await finger.Drag(grip, grip - Vec2(0, gap + 80), 0.6f);
    co_await Seconds(0.3f);
    ExpectNotWon();
    const float pressed = button.Position().y;
    co_await finger.Drag(*hand.Grip(), *hand.Grip() + Vec2(0, 200), 0.4f);
    co_await Seconds(0.4f);
    ExpectNotWon();
    Expect(button.Position().y > pressed + 20, "the button back up");

    // All the way down.
    const Vec2 from = *hand.Grip();
    co_await finger.Drag(from, from - Vec2(0, buttonBox.Size().y + (hand.Bounds().min.y - buttonBox.max.y) + 200),
                         1.2f);
}
