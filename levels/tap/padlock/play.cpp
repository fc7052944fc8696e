#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A world unit on the screen.
constexpr float unit = 100;

/// The mouth of the keyhole, on the lock's right side.
Vec2 Keyhole()
{
    return page["lock"].PointAt(2.2f, -0.8f);
}

bool IsInKeyhole(const Seen& key)
{
    const Vec2 at = key.Position();
    return std::abs(at.y - Keyhole().y) < 0.1f * unit && at.x < Keyhole().x + 2.4f * unit;
}

/// Slides a key in the keyhole out to the right, and lays it down below the lock.
Routine PullOut(Seen key)
{
    co_await finger.Press(key);
    co_await finger.MoveBy({4 * unit, 0}, 0.5f);
    co_await finger.MoveBy({0, -4 * unit}, 0.4f);
    co_await finger.Release();
}

/// Brings a key level with the keyhole, to the right of it, and pushes it home.
Routine PushIn(Seen key)
{
    co_await finger.Press(key);
    co_await finger.Bring(key, Keyhole() + Vec2(2.7f * unit, 0));
    co_await finger.MoveBy({-3 * unit, 0}, 0.6f);
    co_await Seconds(0.2f);
    co_await finger.Release();
    // The lock rattles, or opens.
    co_await Seconds(0.9f);
}

} // namespace

PLAYTHROUGH(LockPage2)
{
    const std::vector<Seen> keys = page.Children("key");
    co_await Seconds(1);
    for (const Seen& key : keys)
        if (IsInKeyhole(key))
            co_await PullOut(key);
    // A key flung off towards a corner stays within reach.
    co_await finger.Swipe(keys.back(), {900, 1600}, 0.1f);
    co_await Seconds(0.3f);
    Expect(keys.back().Position().x < Screen::width && keys.back().Position().y < Screen::height, "the key in reach");
    // The same key twice: refused both times.
    for (int twice = 0; twice < 2; ++twice) {
        co_await PushIn(keys.front());
        co_await PullOut(keys.front());
    }
    ExpectNotWon();
    // Then the others in turn, until the lock opens.
    for (const Seen& key : keys) {
        co_await PushIn(key);
        if (IsWon())
            break;
        co_await PullOut(key);
    }
}
