#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Strokes across a stain, row by row, until nothing of it is left to see.
Routine Scrub(Seen stain)
{
    constexpr float rowGap = 45;
    for (int pass = 0; pass < 6 && stain.IsShown(); ++pass) {
        const Rect box = stain.Bounds();
        std::vector<Vec2> path;
        bool forth = pass % 2 == 0;
        for (float y = box.min.y + 10; y <= box.max.y + rowGap - 10; y += rowGap, forth = !forth) {
            path.push_back({forth ? box.min.x - 20 : box.max.x + 20, y});
            path.push_back({forth ? box.max.x + 20 : box.min.x - 20, y});
        }
        co_await finger.MoveTo(path.front());
        for (const Vec2& point : path)
            co_await finger.MoveTo(point, Distance(finger.Position(), point) / 1400);
        co_await Seconds(0.3f);
    }
    Expect(!stain.IsShown(), "a stain comes off with a few passes");
}

/// Takes the rag up by its middle, scrubs the stains and lets it go.
Routine ScrubAll(std::vector<std::string> names)
{
    const Seen rag = page["rag"];
    co_await finger.Press(rag.Centre());
    // The rag's middle, which scrubs, trails the finger by where it was gripped.
    for (const std::string& name : names)
        if (const Seen stain = page[name]; stain.IsShown())
            co_await Scrub(stain);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(CleanCarpetPage)
{
    // The stain under the rug's end cannot be reached while the rug lies flat.
    const Seen hidden = page["Dirty03"];
    const Vec2 spot = hidden.Centre();
    co_await finger.Press(page["rag"].Centre());
    co_await finger.MoveTo(spot);
    co_await finger.MoveTo(spot + Vec2(-120, 0));
    co_await finger.MoveTo(spot + Vec2(60, 0));
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();

    const std::vector<std::string> open{"Dirty01", "Dirty02", "Dirty04", "Dirty05", "Dirty06", "Dirty07"};
    co_await ScrubAll(open);

    // Fold the rug's end back, from its right edge, and clean what lay beneath.
    const Seen corner = page["Corner/mainImage"];
    const Rect end = corner.Bounds();
    const Vec2 edge{end.max.x - 40, end.Centre().y + 300};
    co_await finger.Drag(edge, edge + Vec2(-260, 0));
    co_await Seconds(0.4f);
    const std::vector<std::string> under{"Dirty03"};
    co_await ScrubAll(under);
}
