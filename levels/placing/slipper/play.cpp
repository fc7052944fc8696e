#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Slides a slipper so that its middle lies under the foot's middle.
Routine SlideUnder(const Seen& slipper, const Seen& foot)
{
    co_await finger.Carry(slipper, foot);
    co_await Seconds(0.4f);
}

bool IsUnder(const Seen& slipper, const Seen& foot)
{
    return Distance(slipper.Position(), foot.Position()) < 20;
}

} // namespace

PLAYTHROUGH(SlipperPage)
{
    const Seen left = page["左鞋底"];
    const Seen right = page["右鞋底"];
    const Seen leftFoot = page["左脚"];
    const Seen rightFoot = page["右脚"];

    // Random play may have left one slipper lying over the other: the top one goes aside first.
    const Vec2 leftAside = leftFoot.Position() + Vec2(-250, 700);
    const Vec2 rightAside = rightFoot.Position() + Vec2(250, 700);
    if (!left.Grip())
        co_await finger.Carry(right, rightAside);
    if (!right.Grip())
        co_await finger.Carry(left, leftAside);

    // The left slipper on the right foot.
    if (!IsUnder(right, rightFoot)) {
        co_await SlideUnder(left, rightFoot);
        ExpectNotWon();
    }
    if (IsUnder(right, leftFoot) || IsUnder(left, rightFoot)) {
        // Out of the way first.
        co_await finger.Carry(left, leftAside);
        co_await finger.Carry(right, rightAside);
    }
    co_await SlideUnder(left, leftFoot);
    co_await SlideUnder(right, rightFoot);
}
