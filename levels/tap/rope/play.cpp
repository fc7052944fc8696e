#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

float Length(const Seen& rope)
{
    return rope.Bounds().Size().y;
}

} // namespace

PLAYTHROUGH(UIRopePage)
{
    const Seen left = page["left_rope"];
    const Seen right = page["right_rope"];
    const auto gripOn = [](const Seen& rope) { return rope.PointAt(0, -500); };

    // A pull on the planks beside the ropes moves nothing.
    const float before = Length(left);
    co_await finger.Drag({720, 1900}, {720, 1400}, 0.5f);
    co_await Seconds(0.3f);
    Expect(std::abs(Length(left) - before) < 1, "a drag off the ropes to leave them as they are");
    ExpectNotWon();

    // Pulling the longer side down lengthens it still more: the baskets drift apart, and letting go wins nothing.
    if (std::abs(Length(left) - Length(right)) > 150) {
        const Seen longer = Length(left) > Length(right) ? left : right;
        const Seen shorter = longer == left ? right : left;
        if (Length(shorter) > 1150) {
            co_await finger.Drag(gripOn(longer), gripOn(longer) - Vec2(0, 100), 0.4f);
            co_await Seconds(0.3f);
            ExpectNotWon();
        }
    }

    // Then the shorter side down by half the difference, slowly, and let go with the baskets level.
    for (int attempt = 0; attempt < 4 && !IsWon(); ++attempt) {
        const float difference = Length(left) - Length(right);
        const Seen shorter = difference > 0 ? right : left;
        const Vec2 from = gripOn(shorter);
        co_await finger.Drag(from, from - Vec2(0, std::abs(difference) / 2), 1.2f);
        co_await Seconds(0.4f);
    }
}
