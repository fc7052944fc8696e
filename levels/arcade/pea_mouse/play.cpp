#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int columns = 9, rows = 17;
constexpr float cell = 140;
/// Swipes start in the middle of the cloth, clear of the overlay and of the hint card.
const Vec2 middle(720, 1560);
constexpr float swipePixels = 300;
constexpr float swipeSeconds = 0.12f;

/// The middle of a lane crossing of the cloth, on the screen; columns and rows count from 1 at the top left.
Vec2 Crossing(float column, float row)
{
    return page["beansList"].PointAt(-cell * columns / 2 + cell * (column - 0.5f),
                                     cell * rows / 2 - cell * (row - 0.5f));
}

/// Where a point of the screen lies on the cloth, in lanes.
Vec2 Lanes(Vec2 point)
{
    const Vec2 first = Crossing(1, 1), step = Crossing(2, 2) - first;
    return {1 + (point.x - first.x) / step.x, 1 + (point.y - first.y) / step.y};
}

struct Pea {
    int column, row;
};

std::vector<Pea> Peas()
{
    std::vector<Pea> peas;
    for (const Seen& pea : page["beansList"].Children()) {
        const Vec2 at = Lanes(pea.Position());
        peas.push_back({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
    }
    return peas;
}

Vec2 Mouse()
{
    return Lanes(page["man"].Position());
}

Routine Swipe(Vec2 way)
{
    const Vec2 offset(way.x * swipePixels, -way.y * swipePixels); // lanes count rows downwards
    co_await finger.Swipe(middle - offset / 2.f, offset, swipeSeconds);
}

/// How far the mouse goes in lanes between two looks a frame apart.
Routine Motion(Vec2& motion)
{
    // It moves only in physics steps, so the look spans a few frames.
    const Vec2 before = Mouse();
    for (int frame = 0; frame < 6; ++frame)
        co_await NextFrame();
    motion = (Mouse() - before) / 6.f;
}

bool RowHasPeas(int row)
{
    const std::vector<Pea> peas = Peas();
    return std::ranges::any_of(peas, [row](const Pea& pea) { return pea.row == row; });
}

/// The row with peas nearest to the mouse, none when all are eaten.
std::optional<int> NearestRow(float from)
{
    std::optional<int> best;
    for (const Pea& pea : Peas())
        if (!best || std::abs(pea.row - from) < std::abs(*best - from))
            best = pea.row;
    return best;
}

/// Runs the mouse along its row towards the peas left there, until they are eaten.
Routine ClearRow(int row)
{
    while (RowHasPeas(row) && !IsWon()) {
        const float column = Mouse().x;
        const std::vector<Pea> peas = Peas();
        int left = 0, right = 0;
        for (const Pea& pea : peas)
            if (pea.row == row)
                (pea.column < column ? left : right)++;
        co_await Swipe(left > 0 && (right == 0 || column - 1 < columns - column) ? Vec2(-1, 0) : Vec2(1, 0));
        // Runs until that side is eaten or the edge holds it.
        Vec2 motion;
        do
            co_await Motion(motion);
        while (Length(motion) > 0.01f && RowHasPeas(row) && !IsWon());
    }
}

/// Sends the mouse up or down to a row and turns it into the row as it passes.
Routine GoToRow(int row)
{
    const float from = Mouse().y;
    co_await Swipe(Vec2(0, row > from ? 1 : -1));
    while (!IsWon()) {
        Vec2 motion;
        co_await Motion(motion);
        const float left = row - Mouse().y;
        // A swipe takes a moment: it starts early enough for the release to come as the mouse reaches the row.
        const float frames = swipeSeconds / Time::frameSeconds + 8;
        if (std::abs(left) <= std::abs(motion.y) * frames + 0.05f || std::abs(motion.y) < 0.001f) {
            const std::vector<Pea> peas = Peas();
            float nearest = 1e9f, towards = -1;
            for (const Pea& pea : peas)
                if (pea.row == row && std::abs(pea.column - Mouse().x) < nearest) {
                    nearest = std::abs(pea.column - Mouse().x);
                    towards = pea.column < Mouse().x ? -1 : 1;
                }
            co_await Swipe(Vec2(towards, 0));
            co_return;
        }
    }
}

} // namespace

PLAYTHROUGH(UIPacmanPage)
{
    co_await Seconds(0.6f);
    // A tap is no swipe: the mouse only turns downwards and runs off down its column.
    if (IsUntouched()) {
        co_await finger.Tap(middle);
        co_await Seconds(0.5f);
        ExpectNotWon();
    }
    while (!IsWon()) {
        const Vec2 at = Mouse();
        const bool onRow = std::abs(at.y - std::round(at.y)) < 0.05f;
        const int row = static_cast<int>(std::lround(at.y));
        if (onRow && RowHasPeas(row)) {
            co_await ClearRow(row);
            continue;
        }
        const std::optional<int> next = NearestRow(at.y);
        if (!next)
            break;
        co_await GoToRow(*next);
        co_await Seconds(0.1f);
        // Missed the row: look again from where it went.
    }
    while (!IsWon())
        co_await NextFrame();
}
