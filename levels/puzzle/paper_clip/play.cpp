#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int clipCount = 7;

/// A clip, loose or on the paper's edge.
Seen Clip(int number)
{
    const std::string name = "clip" + std::to_string(number);
    for (const Seen& clip : page.With("Paper_ClipController"))
        if (clip.Name() == name)
            return clip;
    throw std::runtime_error(name + " is gone");
}

Seen Place(int number)
{
    return page["paperNode/paper"]["clip" + std::to_string(number) + "_"];
}

/// Loose on the tray, clear of the paper's edge.
Routine PutAside(Seen clip)
{
    static int next = 0;
    const Vec2 spots[] = {{400, 2450}, {720, 2450}, {1040, 2450}, {400, 2150}, {720, 2150}, {1040, 2150}};
    co_await finger.Carry(clip, spots[next++ % std::size(spots)]);
}

/// Moves aside the clips that lie over this one, those on top first, until a finger can take it.
Routine Uncover(Seen clip)
{
    for (int round = 0; round < clipCount && !clip.Grip(); ++round)
        for (int number = 1; number <= clipCount && !clip.Grip(); ++number) {
            const Seen other = Clip(number);
            if (other != clip && other.Bounds().Overlaps(clip.Bounds()) && other.Grip())
                co_await PutAside(other);
        }
}

} // namespace

PLAYTHROUGH(UIPaperClipPage)
{
    // A clip held against another for a while does not clip itself onto it.
    const Seen loose = page["clipNode"];
    const auto areLoose = [&] { return Clip(2).Parent() == loose && Clip(3).Parent() == loose; };
    // Random play may have left them by the paper's edge, where a clip held for a moment clips itself on, or under
    // other clips.
    if (areLoose() && !IsUntouched())
        for (const int number : {3, 2}) {
            co_await Uncover(Clip(number));
            co_await PutAside(Clip(number));
        }
    if (areLoose()) {
        co_await finger.Press(Clip(2));
        co_await finger.Bring(Clip(2), Clip(3));
        co_await Seconds(0.8f);
        co_await finger.Release();
        co_await Seconds(0.3f);
        Expect(Clip(2).Parent() == loose, "a clip let go on another clip to stay loose");
        ExpectNotWon();
    }

    // Backwards, 1 on the seventh place and 7 on the first, is a solution too: the way that more clips already keep is
    // taken. A clip on a wrong place is torn off it when it is carried.
    int forwards = 0, backwards = 0;
    for (int number = 1; number <= clipCount; ++number) {
        forwards += Clip(number).Parent() == Place(number);
        backwards += Clip(number).Parent() == Place(clipCount + 1 - number);
    }
    const bool isBackwards = backwards >= forwards;
    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (int number = 1; number <= clipCount && !IsWon(); ++number) {
            const Seen place = Place(isBackwards ? clipCount + 1 - number : number);
            if (Clip(number).Parent() == place)
                continue;
            // A wrong clip is taken off the place first, and one that lies over the clip is moved off it.
            for (const Seen& other : place.Children())
                if (other != Clip(number)) {
                    co_await Uncover(other);
                    co_await PutAside(other);
                }
            co_await Uncover(Clip(number));
            co_await finger.Carry(Clip(number), place);
        }
}
