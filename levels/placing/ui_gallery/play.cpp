/*
 * Plays the level by first holding one picture to a wrong frame, which must neither win nor hang
 * it, and then carrying each picture to its own frame.
 */
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool Hangs(const Seen& picture)
{
    return Distance(picture.Position(), page[picture.Name() + "_"].Position()) < 2;
}

} // namespace

PLAYTHROUGH(UIGalleryPage)
{
    const std::vector<Seen> pictures = page["pictures"].Children();

    // The sunflowers held up to the sailing boat's frame drop back to the floor.
    if (const Seen sunflowers = page["pictures/sunflower"]; !Hangs(sunflowers)) {
        co_await WaitForGrip(sunflowers);
        co_await finger.Carry(sunflowers, page["sailboat_"].Position());
        co_await Seconds(1);
        ExpectNotWon();
        Expect(!Hangs(sunflowers), "a picture to stay out of another's frame");
    }

    // Later rounds retry the pictures that do not hang yet; one already in place is skipped.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& picture : pictures)
            if (!IsWon() && !Hangs(picture)) {
                co_await WaitForGrip(picture);
                co_await finger.Carry(picture, page[picture.Name() + "_"].Position());
                // Outlasts the glide of 0.25 seconds, so Hangs measures a picture at rest.
                co_await Seconds(0.6f);
            }
}
