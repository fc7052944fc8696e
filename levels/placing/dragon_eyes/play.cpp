#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The eye of that side, and its socket: both are named after the eye, and the eye is drawn in front.
Seen Eye(const std::string& side)
{
    for (const Seen& eye : page.With("DragonEyesController"))
        if (eye.Name() == "Eye" + side)
            return eye;
    return {};
}

Seen Socket(const std::string& side)
{
    for (const Seen& child : page.Children("Eye" + side))
        if (!child.Has("DragonEyesController"))
            return child;
    return {};
}

bool IsFixed(const std::string& side)
{
    return Distance(Eye(side).Position(), Socket(side).Position()) < 3;
}

} // namespace

PLAYTHROUGH(DragonEyesPage)
{
    co_await Seconds(0.5f);
    // The left eye pressed into the right socket: it does not hold there and drops back into the basket.
    if (!IsFixed("Left") && !IsFixed("Right") && Eye("Left").Grip()) {
        co_await finger.Carry(Eye("Left"), Socket("Right"));
        co_await Seconds(1.5f);
        Expect(!IsFixed("Left") && Eye("Left").Position().y < Socket("Right").Position().y - 300,
               "an eye in the wrong socket to fall");
        ExpectNotWon();
    }

    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (const std::string side : {"Left", "Right"})
            if (!IsFixed(side) && Eye(side).Grip()) {
                co_await finger.Carry(Eye(side), Socket(side));
                co_await Seconds(0.8f);
            }
}
