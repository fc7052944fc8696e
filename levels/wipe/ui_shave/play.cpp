#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The tufts that lie still on the face, not those already dropping away.
Routine StillTufts(std::vector<Seen>& still)
{
    std::vector<Seen> tufts = page.Children("beard");
    std::vector<Vec2> before;
    for (const Seen& tuft : tufts)
        before.push_back(tuft.Position());
    co_await Seconds(0.1f);
    still.clear();
    for (std::size_t i = 0; i < tufts.size(); ++i)
        if (tufts[i] && tufts[i].Position().y > 0 && Distance(before[i], tufts[i].Position()) < 0.5f)
            still.push_back(tufts[i]);
}

/// Rubs the razor's head to and fro over a point, the razor already held by `grip` from its pivot.
Routine Rub(Vec2 point, Vec2 grip, float headAbove)
{
    const Vec2 pivot = point - Vec2(0, headAbove) + grip;
    co_await finger.MoveTo(pivot);
    for (int stroke = 0; stroke < 3; ++stroke) {
        co_await finger.MoveTo(pivot + Vec2(-40, 6), 0.08f);
        co_await finger.MoveTo(pivot + Vec2(40, -6), 0.08f);
    }
}

} // namespace

PLAYTHROUGH(UIShavePage)
{
    const Seen razor = page["razor"];
    // The head is the top of the razor, the grip its pivot.
    const float headAbove = razor.Bounds().max.y - 48 - razor.Position().y;
    co_await finger.Press(razor);
    const Vec2 grip = finger.Position() - razor.Position();

    // Shaving the forehead takes nothing off.
    const Rect face = page["face"].Bounds();
    const Vec2 forehead{face.Centre().x, face.max.y - face.Size().y * 0.3f};
    // Round the beard by the left, so that the head never passes over it.
    const Vec2 aside{face.min.x, razor.Position().y};
    co_await finger.MoveTo(aside + grip, 0.3f);
    co_await finger.MoveTo(Vec2(face.min.x, forehead.y - headAbove) + grip, 0.4f);
    co_await finger.MoveTo(forehead - Vec2(0, headAbove) + grip, 0.3f);
    std::vector<Seen> still;
    co_await StillTufts(still);
    const std::size_t onFace = still.size();
    co_await Rub(forehead, grip, headAbove);
    co_await StillTufts(still);
    Expect(still.size() == onFace, "the razor takes no beard off the forehead");
    ExpectNotWon();

    // Each tuft in turn, until none is left lying still.
    for (int round = 0; round < 400 && !still.empty(); ++round) {
        co_await Rub(still.front().Position(), grip, headAbove);
        co_await StillTufts(still);
    }
    Expect(still.empty(), "every tuft comes off");
    co_await finger.Release();
    co_await Seconds(2.5f);
}
