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

/// Where each key is laid down, below the bench, out of the others' way and clear of the hint card's corner: three
/// to a row.
Vec2 Parking(std::size_t index)
{
    return {180 + 350 * static_cast<float>(index % 3), 400 + 160 * static_cast<float>(index / 3)};
}

/// Slides a key in the keyhole out to the right, and lays it down in its own place.
Routine PullOut(Seen key, std::size_t index)
{
    co_await finger.Press(key);
    co_await finger.MoveBy({3.5f * unit, 0}, 0.5f);
    co_await finger.Bring(key, Parking(index));
    co_await finger.Release();
}

/// A place below the bench where no key lies, for the key that is moved there.
Vec2 FreePlace(const Seen& moved, const std::vector<Seen>& keys)
{
    for (std::size_t place = 0; place < 9; ++place) {
        const Vec2 at = Parking(place);
        const Rect box = Rect::Around(at, moved.Bounds().Size()).Grown(10);
        if (std::ranges::none_of(keys, [&](const Seen& key) { return key != moved && key.Bounds().Overlaps(box); }))
            return at;
    }
    return Parking(0);
}

/// Carries the keys that lie over this one down below the bench, each to a place where no key lies, until it shows:
/// a pile of keys is taken apart from the top.
Routine Uncover(Seen key, const std::vector<Seen>& keys)
{
    for (std::size_t pass = 0; pass < keys.size() && !key.Grip(); ++pass)
        for (const Seen& other : keys)
            if (other != key && other.Grip() && other.Bounds().Overlaps(key.Bounds()))
                co_await finger.Carry(other, FreePlace(other, keys));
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
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!IsInKeyhole(keys[i]))
            continue;
        co_await Uncover(keys[i], keys);
        co_await PullOut(keys[i], i);
    }
    // A key flung off towards a corner stays within reach, and is laid down again.
    const std::size_t last = keys.size() - 1;
    if (!keys[last].Grip())
        co_await Uncover(keys[last], keys);
    co_await finger.Swipe(keys[last], {900, 1600}, 0.1f);
    co_await Seconds(0.3f);
    Expect(keys[last].Grip().has_value(), "the flung key in reach");
    co_await finger.Carry(keys[last], Parking(last));
    // The same key twice: refused both times. Laid down in its place, it may come to lie under a key that random play
    // left there.
    for (int twice = 0; twice < 2; ++twice) {
        if (!keys[0].Grip())
            co_await Uncover(keys[0], keys);
        co_await PushIn(keys[0]);
        co_await PullOut(keys[0], 0);
    }
    ExpectNotWon();
    // Then the others in turn, until the lock opens; a key lying under another waits until that one has been moved.
    for (int round = 0; round < 3 && !IsWon(); ++round) {
        for (std::size_t i = 0; i < keys.size() && !IsWon(); ++i) {
            if (!keys[i].Grip())
                co_await Uncover(keys[i], keys);
            co_await PushIn(keys[i]);
            if (!IsWon())
                co_await PullOut(keys[i], i);
        }
    }
}
