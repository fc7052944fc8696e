#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Scrolls the feed until the post's like button stands inside the screen, and lets it settle.
Routine Reach(Seen post)
{
    constexpr float margin = 150;
    const Rect screen = page["main"].Bounds();
    for (int drags = 0; drags < 12; ++drags) {
        const float y = post["Button"].Position().y;
        if (y > screen.min.y + margin && y < screen.max.y - margin)
            co_return;
        // Pushing the feed up brings later posts into view, pulling it down earlier ones.
        const float way = y < screen.min.y + margin ? 1.f : -1.f;
        const Vec2 from{720, screen.Centre().y - way * 500};
        co_await finger.Drag(from, from + Vec2(0, way * 900), 0.5f);
        co_await Seconds(1.2f);
        // At the end of the feed it goes no further.
        if (std::abs(post["Button"].Position().y - y) < 5)
            co_return;
    }
}

} // namespace

PLAYTHROUGH(MomentsPage)
{
    const std::vector<Seen> posts = page["main/Viewport/Content"].Children("post");

    // A like taken back again does not count.
    const Seen first = posts.front();
    co_await Reach(first);
    if (!first["spine_like"].IsShown()) {
        co_await finger.Tap(first["Button"]);
        co_await Seconds(0.5f);
    }
    const std::string liked = first["Text"].Words();
    co_await finger.Tap(first["Button"]);
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(!first["spine_like"].IsShown() && first["Text"].Words() != liked, "a second tap to take the like back");

    for (const Seen& post : posts) {
        if (post["spine_like"].IsShown())
            continue;
        co_await Reach(post);
        co_await finger.Tap(post["Button"]);
        co_await Seconds(0.6f);
    }
}
