#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A shredded sheet empties itself from this little on; one still to shred shows more.
constexpr float shredded = 0.1f;
/// How fast the finger pulls a sheet down: about a strip a physics step.
constexpr float pullSpeed = 220;

Rect Mouth()
{
    return page["entrance"].Bounds();
}

/// The sheets still to shred, the one that lies in the mouth first.
std::vector<Seen> SheetsLeft()
{
    std::vector<Seen> left;
    for (const Seen& sheet : page.Children("sheet-"))
        if (sheet.FillAmount() > shredded)
            left.push_back(sheet);
    const float mouthX = Mouth().Centre().x;
    std::ranges::stable_sort(left, {}, [&](const Seen& sheet) { return std::abs(sheet.Position().x - mouthX) > 2; });
    return left;
}

/// A sheet in the mouth is held at its middle.
bool IsInMouth(const Seen& sheet)
{
    return std::abs(sheet.Position().x - Mouth().Centre().x) < 2;
}

/// Where to take a sheet. One in the mouth shows only what is left of it, above the mouth, and is taken near the
/// lower edge of that; a loose one wherever a finger gets it.
Spot GripOf(const Seen& sheet)
{
    if (!IsInMouth(sheet))
        return sheet;
    const Rect box = sheet.Bounds();
    const float shown = box.Size().y * sheet.FillAmount();
    return Vec2(sheet.Position().x, box.max.y - shown + std::min(50.f, shown / 2));
}

/// Takes the sheet, and puts its lower edge into the mouth unless it is in already.
Routine Feed(Seen sheet)
{
    co_await finger.Press(GripOf(sheet));
    if (!IsInMouth(sheet)) {
        const Vec2 grip = finger.Position() - sheet.Position();
        const float height = sheet.Bounds().Size().y;
        // Its top edge stays where it is drawn; the shredded part is gone from below.
        const float left = height * sheet.FillAmount();
        const Vec2 above(Mouth().Centre().x, Mouth().Centre().y + left + 160 - height / 2);
        const Vec2 way = above + grip;
        co_await finger.MoveTo(way, 0.7f);
        const Vec2 in(above.x, Mouth().Centre().y - 30 + left - height / 2);
        const Vec2 into = in + grip;
        co_await finger.MoveTo(into, 0.5f);
    }
}

} // namespace

PLAYTHROUGH(UIShredderPage)
{
    // Push the first sheet up in the mouth: the shredder does not take it that way.
    if (IsUntouched()) {
        const Seen first = SheetsLeft().front();
        co_await Feed(first);
        const Vec2 up(0, 200);
        co_await finger.MoveBy(up, 0.8f);
        co_await finger.Release();
        ExpectNotWon();
    }

    for (int tries = 0; tries < 12 && !IsWon(); ++tries) {
        const std::vector<Seen> left = SheetsLeft();
        if (left.empty())
            break;
        const Seen sheet = left.front();
        co_await Feed(sheet);
        // Pull it down slowly, and come back up for another stroke, until it has gone through.
        for (int stroke = 0; stroke < 6 && sheet.FillAmount() > shredded; ++stroke) {
            const float reach = std::min(500.f, finger.Position().y - 420);
            const Vec2 down(0, -reach);
            co_await finger.MoveBy(down, reach / pullSpeed);
            if (sheet.FillAmount() <= shredded)
                break;
            const Vec2 up(0, reach);
            co_await finger.MoveBy(up, 0.4f);
        }
        co_await finger.Release();
        co_await Seconds(0.4f);
    }
}
