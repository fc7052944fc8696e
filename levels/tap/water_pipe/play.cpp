#include "tools/playtest/play/Play.h"

#include <charconv>

using namespace playtest;

namespace {

std::vector<Seen> Pieces()
{
    std::vector<Seen> pieces = page["waterpipeNode"].Children();
    std::erase_if(pieces, [](const Seen& piece) { return !piece.Has("waterpipeController"); });
    return pieces;
}

/// Quarter turns that bring the piece to the angle that its name gives; an upright straight piece needs none.
int TurnsLeft(const Seen& piece)
{
    const int angle = static_cast<int>(std::lround(piece.Angle() / 90)) * 90;
    if (piece.Name() == "Vertical")
        return angle % 180 == 0 ? 0 : 1;
    int target = 0;
    const std::string name = piece.Name();
    std::from_chars(name.data(), name.data() + name.size(), target);
    return ((target - angle) % 360 + 360) % 360 / 90;
}

} // namespace

PLAYTHROUGH(UIWaterPipePage)
{
    const std::vector<Seen> pieces = Pieces();
    co_await Seconds(0.5f);
    // Turning a piece that was right breaks the pipe.
    const auto right = std::ranges::find_if(pieces, [](const Seen& piece) { return TurnsLeft(piece) == 0; });
    co_await finger.Tap(right != pieces.end() ? *right : pieces.front());
    co_await Seconds(0.6f);
    ExpectNotWon();
    for (int round = 0; round < 4; ++round) {
        for (const Seen& piece : pieces) {
            const int turns = TurnsLeft(piece);
            for (int tap = 0; tap < turns; ++tap) {
                co_await finger.Tap(piece);
                co_await Seconds(0.12f);
            }
        }
        co_await Seconds(0.6f);
    }
}
