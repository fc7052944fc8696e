#include <array>
#include <string>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The keys in the order they hang from the first hook to the last.
const std::array<const char*, 5> order{"yellowRing", "brownRing", "whiteRing", "blueRing", "longyellowRing"};

Seen Key(const std::string& name)
{
    return page.Descendants(name).front();
}

Seen Hook(int i)
{
    return page["Board/L_" + std::to_string(i + 1)];
}

/// What hangs first on a hook, if anything.
std::string FirstOn(const Seen& hook)
{
    const std::vector<Seen> on = hook.Children();
    return on.empty() ? std::string() : on.front().Name();
}

/// The key on the hook with its ring, hanging down from it. A key thrown up onto the hook can come to lean upwards
/// against the rack, where it never settles: that one is hung again.
bool HangsFrom(const Seen& key, const Seen& hook)
{
    return FirstOn(hook) == key.Name() && Distance(key.Position(), hook.Position()) < 60 &&
           key["key"].Centre().y < key.Position().y;
}

/// The ring brought round the hook from below, and let go there. A swinging key may lag behind the finger, so the
/// ring is nudged onto the hook before it is let go, and taken again if it slipped off.
Routine HangOn(const Seen& key, const Seen& hook)
{
    const Vec2 onHook = hook.Position() + Vec2(0, -6);
    for (int attempt = 0; attempt < 3; ++attempt) {
        co_await WaitForGrip(key);
        co_await finger.Press(key);
        co_await finger.Bring(key, hook.Position() + Vec2(0, -140));
        co_await finger.Bring(key, onHook);
        for (int nudge = 0; nudge < 4 && Distance(key.Position(), onHook) > 12; ++nudge)
            co_await finger.MoveBy(onHook - key.Position(), 0.3f);
        co_await finger.Release();
        co_await Seconds(0.8f);
        if (HangsFrom(key, hook))
            co_return;
    }
}

} // namespace

PLAYTHROUGH(NewKeysPage)
{
    co_await Seconds(1);
    // The yellow key on the second hook: it settles there, but that is not its place.
    co_await HangOn(Key(order[0]), Hook(1));
    co_await Seconds(2.5f);
    ExpectNotWon();

    for (int round = 0; round < 4 && !IsWon(); ++round) {
        for (int i = 0; i < 5 && !IsWon(); ++i) {
            const Seen hook = Hook(i);
            // Whatever hangs first on the hook and is not its key goes back on the sideboard.
            for (int tries = 0; tries < 5; ++tries) {
                const std::string first = FirstOn(hook);
                if (first.empty() || first == order[i])
                    break;
                const Seen other = Key(first);
                co_await WaitForGrip(other);
                co_await finger.Carry(other, Vec2(300 + 200 * i, 950));
                co_await Seconds(0.5f);
            }
            // Its own key, unless already there, or there but not hanging from the hook itself.
            const Seen key = Key(order[i]);
            if (!HangsFrom(key, hook))
                co_await HangOn(key, hook);
        }
        co_await Seconds(2.5f);
    }
}
