#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Still hanging by its screw where it was put up.
bool IsHanging(const Seen& board, Vec2 where)
{
    return Distance(board.Position(), where) < 5;
}

} // namespace

PLAYTHROUGH(UIWoodenBoardPage)
{
    const std::vector<Seen> boards = page["woodenboard"].Children();
    std::vector<Vec2> hung;
    for (const Seen& board : boards)
        hung.push_back(board.Position());

    // Held for a moment and let go, a screw stays in; a press on the plank beside it does nothing at all.
    if (IsUntouched()) {
        co_await finger.Hold(boards[0]["screw"], 1.2f);
        co_await finger.Hold(boards[0].PointAt(300, 0), 1.5f);
        co_await Seconds(0.5f);
        Expect(IsHanging(boards[0], hung[0]), "a plank whose screw was held briefly to stay up");
        ExpectNotWon();
    }

    // Then each screw is held until its plank drops.
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (!IsHanging(boards[i], hung[i]))
            continue;
        const Seen screw = boards[i]["screw"];
        if (screw.Grip())
            co_await finger.Hold(screw, 2.3f);
        co_await Seconds(0.3f);
    }
    co_await Seconds(2);
}
