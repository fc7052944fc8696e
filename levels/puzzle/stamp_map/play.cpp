#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

static Seen NextMountOfItsKind(Seen stamp)
{
    std::string name = stamp.Name();
    name.back() = name.back() == '3' ? '1' : name.back() + 1;
    return PlaceNamed(page["mounts"], name);
}

PLAYTHROUGH(StampMapPage)
{
    // After random play the stamps may sit anywhere, on mounts of any kind: each is simply taken to its own.
    if (!IsUntouched()) {
        co_await PlacePieces(page.With("StampMapController"), NextMountOfItsKind);
        co_return;
    }

    // Every mount is filled, but a fish flies and a balloon dives.
    const Seen fish = page["Fish1"], balloon = page["Air1"];
    const Seen sea = NextMountOfItsKind(fish), sky = NextMountOfItsKind(balloon);
    std::vector<Seen> others = page.With("StampMapController");
    std::erase_if(others, [&](Seen stamp) { return stamp == fish || stamp == balloon; });
    co_await PlacePieces(others, NextMountOfItsKind);
    co_await finger.Carry(fish, sky);
    co_await finger.Carry(balloon, sea);
    co_await Seconds(1);
    Expect(Distance(fish.Position(), sky.Position()) < 1, "a stamp to stick to a mount of another kind");
    ExpectNotWon();

    co_await finger.Carry(fish, Vec2(720, 700));
    co_await finger.Carry(balloon, sky);
    co_await finger.Carry(fish, sea);
}
