#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The pixels of one of the drive's own units: a world unit.
float PixelsPerUnit(const Seen& drive)
{
    return Distance(drive.PointAt(0, 0), drive.PointAt(1, 0));
}

/// Whether the drive shows its right face: a point above its middle in its own space is seen above the middle, and
/// nearly as far as it is, only while that face looks up at the player.
bool FaceUp(const Seen& drive)
{
    return drive.PointAt(0, 1).y - drive.Position().y > 0.9f * PixelsPerUnit(drive);
}

/// Holds the drive and moves the finger by that much.
Routine Hold(const Seen& drive, Vec2 offset)
{
    co_await finger.Press(drive);
    co_await finger.MoveBy(offset, 0.6f);
    co_await Seconds(0.3f);
    co_await finger.Release();
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(USBPage)
{
    const Seen drive = page["usb"];
    const Seen port = page["holeUp"];
    const float unit = PixelsPerUnit(drive);
    // Far enough right to reach into the port, wherever the drive lies.
    const auto intoThePort = [&] { return Vec2(port.Position().x - drive.Position().x + 2 * unit, 0); };

    // Pushed at the port wrong face up, it only bumps.
    if (!FaceUp(drive)) {
        co_await Hold(drive, intoThePort());
        ExpectNotWon();
        // Back from the mouth, where it turns freely.
        co_await Hold(drive, {-3 * unit, 0});
    }
    // Turned over all the way: a finger drawn down as far as a whole flip takes.
    co_await Hold(drive, {0, -7 * unit});
    co_await Hold(drive, intoThePort());
    co_await Seconds(1);
}
