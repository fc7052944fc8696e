#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Strokes across a stain, row by row, until nothing of it is left to see.
Routine Scrub(Seen stain, Vec2 grip)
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
        co_await finger.MoveTo(path.front() + grip);
        for (const Vec2& point : path)
            co_await finger.MoveTo(point + grip, Distance(finger.Position(), point + grip) / 1400);
        co_await Seconds(0.3f);
    }
    Expect(!stain.IsShown(), (stain.Name() + " comes off with a few passes").c_str());
}

/// Takes the rag up, scrubs the stains and lets it go.
Routine ScrubAll(std::vector<std::string> names)
{
    // The rag's middle, which scrubs, trails the finger by where it was gripped, which is off the middle when the rag
    // lies half under something.
    const Seen rag = page["rag"];
    co_await finger.Press(rag);
    const Vec2 grip = finger.Position() - rag.Centre();
    for (const std::string& name : names)
        if (const Seen stain = page[name]; stain.IsShown())
            co_await Scrub(stain, grip);
    co_await finger.Release();
}

/// The rug's end shows its underside while it is folded back.
bool IsFolded()
{
    return page["Corner/mainImage"].FillAmount() < 0.9f;
}

/// Folds the rug's end back, from its right edge, or lays it flat again, from the fold, where what shows of its top
/// side ends.
Routine Fold(bool back)
{
    const Seen top = page["Corner/mainImage"];
    const Rect end = top.Bounds();
    // Where the rag does not lie over it.
    const Rect rag = page["rag"].Bounds().Grown(40);
    Vec2 edge{end.min.x + end.Size().x * top.FillAmount() - 40, end.Centre().y + 300};
    for (const float along : {300.f, 0.f, -300.f, 600.f, -600.f})
        if (edge.y = end.Centre().y + along; !rag.Contains(edge))
            break;
    co_await finger.Drag(edge, edge + Vec2(back ? -260.f : 400.f, 0));
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(CleanCarpetPage)
{
    // The stain under the rug's end cannot be reached while the rug lies flat.
    const Seen hidden = page["Dirty03"];
    if (!IsFolded() && hidden.IsShown()) {
        const Vec2 spot = hidden.Centre();
        co_await finger.Press(page["rag"]);
        co_await finger.MoveTo(spot);
        co_await finger.MoveTo(spot + Vec2(-120, 0));
        co_await finger.MoveTo(spot + Vec2(60, 0));
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    // The folded end covers two of the others.
    if (IsFolded())
        co_await Fold(false);
    const std::vector<std::string> open{"Dirty01", "Dirty02", "Dirty04", "Dirty05", "Dirty06", "Dirty07"};
    co_await ScrubAll(open);

    // Fold the rug's end back, and clean what lay beneath.
    co_await Fold(true);
    const std::vector<std::string> under{"Dirty03"};
    co_await ScrubAll(under);
}
