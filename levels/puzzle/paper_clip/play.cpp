#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPaperClipPage)
{
    const Seen loose = page["clipNode"], edge = page["paperNode/paper"];
    std::vector<Seen> clips;
    for (int number = 1; number <= 7; ++number)
        clips.push_back(loose["clip" + std::to_string(number)]);

    // A clip held against another for a while does not clip itself onto it.
    co_await finger.Press(clips[1]);
    co_await finger.Bring(clips[1], clips[2]);
    co_await Seconds(0.8f);
    co_await finger.Release();
    co_await Seconds(0.3f);
    Expect(clips[1].Parent() == loose, "a clip let go on another clip to stay loose");
    ExpectNotWon();

    // Backwards, 1 on the seventh place and 7 on the first, is a solution too.
    for (int number = 1; number <= 7; ++number) {
        const Seen clip = clips[number - 1], slot = edge["clip" + std::to_string(8 - number) + "_"];
        co_await finger.Carry(clip, slot);
    }
}
