#include <cmath>

#include "tools/playtest/play/Circling.h"
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The photo turns this many degrees a second while a finger moves sideways on it.
constexpr float photoSpeed = 25;
/// How fast the finger goes sideways.
constexpr float pixelsPerSecond = 500;

/// How far the photo hangs from level, counter-clockwise.
float Askew(const Seen& photo)
{
    return DeltaAngle(0, photo.Angle());
}

/// Tips the photo by so many degrees: to the right turns it counter-clockwise.
Routine TipBy(const Seen& photo, float degrees)
{
    co_await TurnSideways(photo, degrees, photoSpeed, true, pixelsPerSecond, 120);
}

} // namespace

PLAYTHROUGH(UIPhotoPage)
{
    const Seen photo = page["photo"];
    // Brought just past level, so that it hangs a touch low on the left: that is not straight, and it stays.
    if (Askew(photo) > 0) {
        co_await TipBy(photo, -3 - Askew(photo));
        ExpectNotWon();
    }

    for (int go = 0; go < 6 && !IsWon(); ++go)
        co_await TipBy(photo, 2 - Askew(photo));
}
