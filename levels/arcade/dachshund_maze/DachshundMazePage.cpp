/*
 * Runs a maze in which a dragged head moves from cell to cell, laying a body piece on each cell it
 * leaves and taking the newest one back when it steps onto it. Pointer events record the finger,
 * OnUpdate turns that into a target, checks for the win and draws the neck, and the move routine
 * does the actual stepping. The page supplies passages, cell positions, limits and new pieces. The
 * list of body cells is the shared state behind it all: limits, neck and return are worked out
 * from it, so it must change together with the head's cell.
 */
#include "levels/arcade/dachshund_maze/DachshundMazePage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "levels/arcade/dachshund_maze/MazeMap.h"

namespace game {
namespace {

using Cell = DachshundMazePage::Cell;

constexpr float cellSize = 175;
constexpr Cell boneCell{12, 6};
// Both speeds are in the page's local units per second: at 800 the head crosses a cell of 175 in
// about 0.22 seconds.
constexpr float heldSpeed = 800;
constexpr float returnSpeed = 1600;

// The result may lie outside the maze, so it must pass IsInside before it is used to look anything
// up.
Cell Beside(Cell cell, DachshundMazePage::Way way)
{
    switch (way) {
    case DachshundMazePage::Up:
        return {cell[0] - 1, cell[1]};
    case DachshundMazePage::Down:
        return {cell[0] + 1, cell[1]};
    case DachshundMazePage::Left:
        return {cell[0], cell[1] - 1};
    default:
        return {cell[0], cell[1] + 1};
    }
}

bool IsInside(Cell cell)
{
    return cell[0] >= 0 && cell[0] < DachshundMazePage::rows && cell[1] >= 0 && cell[1] < DachshundMazePage::columns;
}

std::string Text(Cell cell)
{
    return fmt::format("({}, {})", cell[0], cell[1]);
}

/// The direction of a vector, or nothing for one too short to have any.
Vec2 Direction(Vec2 v)
{
    return Dot(v, v) < 1e-10f ? Vec2(0) : Normalized(v);
}

bool IsSame(Vec2 a, Vec2 b)
{
    const Vec2 d = a - b;
    return Dot(d, d) < 1e-10f;
}

} // namespace

REGISTER_COMPONENT(DachshundMazePage);
REGISTER_COMPONENT(DachshundMazeHeadController);

// The page

DachshundMazePage::DachshundMazePage()
{
    // The four characters of a cell stand in the order of the Way values, so a Way serves directly
    // as the index.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (int way = 0; way < 4; ++way)
                mazeMap[row][column][way] = dachshundMaze[row][column][way] != '.';
}

void DachshundMazePage::OnCreate()
{
    segObjs = {node->Find("Seg01"), node->Find("Seg02"), node->Find("Seg03")};
}

// Rows count downwards while y grows upwards: cell (2, 1) lies at (-350, 700), and (12, 6) at
// (525, -1050).
Vec2 DachshundMazePage::GetCellPosition(int row, int column)
{
    return {cellSize * static_cast<float>(column) - 525, 1050 - cellSize * static_cast<float>(row)};
}

// Lets the head go one cell beyond its centre through an open passage, and no further than the
// centre elsewhere. Body cells block the way except for the newest, which must stay reachable for
// stepping back. In cell (2, 1), open to the right alone, x may run from -350 to -175 and y stays
// at 700. The limits hold for one cell and one state of the body, so they are renewed after each
// change of cell.
void DachshundMazePage::RefreshLimit(DachshundMazeHeadController& head)
{
    const Cell cell = head.Index();
    const Vec2 centre = GetCellPosition(cell);
    const auto blocks = [&](Way way) { return head.ContainsButNotLast(Beside(cell, way)) && IsOpen(cell, way); };
    const int b = blocks(Down) ? 1 : blocks(Up) ? -1 : 0;
    const int h = blocks(Right) ? 1 : blocks(Left) ? -1 : 0;
    head.maxY = IsOpen(cell, Up) && b != -1 ? centre.y + cellSize : centre.y;
    head.minY = IsOpen(cell, Down) && b != 1 ? centre.y - cellSize : centre.y;
    head.minX = IsOpen(cell, Left) && h != -1 ? centre.x - cellSize : centre.x;
    head.maxX = IsOpen(cell, Right) && h != 1 ? centre.x + cellSize : centre.x;
}

Ref<Node> DachshundMazePage::CreateSeg(int row, int column)
{
    const float draw = Random::Float(0, 1);
    // About eight pieces in ten are plain, and one in ten is of each other kind.
    const Ref<Node> pattern = draw < 0.1f ? segObjs[1] : draw < 0.2f ? segObjs[2] : segObjs[0];
    // The turn is made on the pattern before it is copied, so the new piece takes it over.
    if (pattern != segObjs[0] && pattern->ChildCount() > 0)
        pattern->Child(0)->SetAngle(90.f * static_cast<float>(Random::Int(0, 4)), Space::Local);
    const Ref<Node> seg = pattern->Copy(node);
    seg->SetAnchoredPosition(GetCellPosition(row, column));
    seg->SetActive(true);
    return seg;
}

// The head

void DachshundMazeHeadController::OnCreate()
{
    page = node->GetAbove<DachshundMazePage>();
    rt = node;
    latestSegRt = page->node->Find("LatestSeg");
    subSegRt = page->node->Find("SubSeg");
    // The target starts where the head is, so the move routine has nowhere to go before the first
    // drag.
    targetAnchorPos = rt->AnchoredPosition();
    latestIndex = Index();
}

void DachshundMazeHeadController::OnStart()
{
    // The limits start as zeros and MoveStep clamps to them, so they must be set before the move
    // routine begins.
    page->RefreshLimit(*this);
    Start("move", MoveRoutine());
    Start("pant", PantRoutine());
}

bool DachshundMazeHeadController::ContainsButNotLast(Cell index) const
{
    // The empty check comes first because back() needs an element.
    return !segIndexes.empty() && segIndexes.back() != index &&
           std::find(segIndexes.begin(), segIndexes.end(), index) != segIndexes.end();
}

void DachshundMazeHeadController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    // The return routine writes the target each frame and would pull against the finger.
    Stop("return");
    eventDataPos = event.position;
    isPlayedSFX = false;
    speed = heldSpeed;
    Vibrate(15, 0, 0.8f, 0.8f);
    lastPos = rt->AnchoredPosition();
}

void DachshundMazeHeadController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    eventDataPos = event.position;
    if (!isPlayedSFX) {
        Audio().PlayEFF("gou");
        isPlayedSFX = true;
    }
}

void DachshundMazeHeadController::OnPointerUp(const PointerEvent&)
{
    // A pause is not checked here, unlike in the other two handlers: a release during one must
    // still clear isDown, or the head would go on following a finger that has left.
    if (page->IsWin)
        return;
    isDown = false;
    speed = returnSpeed;
    Start("return", ReturnRoutine());
    Vibrate(15, 0, 0.8f, 0.4f);
}

void DachshundMazeHeadController::OnUpdate()
{
    if (page->IsWin)
        return;
    if (Index() == boneCell) {
        // Both routines end here, so nothing draws the head off the bone after the win.
        Stop("move");
        Stop("return");
        page->Win();
        Audio().PlayEFF("chigutou");
    }
    // MoveStep replaces the target with the centre of a cell, so the finger's own point is put
    // back each frame.
    if (isDown)
        targetAnchorPos = ScreenToLocal(page->node, eventDataPos);
    DrawNeck();
}

// Stretches one piece from the last settled cell to the moving head, and puts a joint between the
// cells behind it.
void DachshundMazeHeadController::DrawNeck()
{
    const Vec2 head = rt->AnchoredPosition();
    if (segIndexes.empty()) {
        // With a centred pivot the left edge stays at -457.5 while the right one keeps 2.5 past
        // the head: for head.x = -350 the width is 110 and the centre -402.5.
        latestSegRt->SetSize({460 + head.x, 150});
        latestSegRt->SetAnchoredPosition({-227.5f + head.x / 2, 700});
        return;
    }
    const Cell newest = segIndexes.back();
    const Vec2 latestCentre = DachshundMazePage::GetCellPosition(latestIndex);
    const Vec2 toHead = Direction(head - latestCentre);
    const Vec2 toNewest = Direction(DachshundMazePage::GetCellPosition(newest) - latestCentre);
    // At the centre of its cell, or on the way back from there, the head hangs on the newest
    // piece; going anywhere else, it hangs on the cell it is leaving.
    const bool isBacking = IsSame(toHead, Vec2(0)) || IsSame(toHead, toNewest);
    const Vec2 anchor = DachshundMazePage::GetCellPosition(isBacking ? newest : latestIndex);
    const float f = anchor.x - head.x;
    const float g = anchor.y - head.y;
    // The neck runs from 75 behind the anchor to the head. For a head 175 to the left it is 250
    // wide and centred 50 left of the anchor. Within 5 units on both axes it keeps its last shape.
    if (f > 5) {
        latestSegRt->SetSize({f + 75, g + 150});
        latestSegRt->SetAnchoredPosition({anchor.x - (f - 75) / 2, anchor.y});
    } else if (g > 5) {
        latestSegRt->SetSize({f + 150, g + 75});
        latestSegRt->SetAnchoredPosition({anchor.x, anchor.y - (g - 75) / 2});
    } else if (f < -5) {
        latestSegRt->SetSize({75 - f, 150 - g});
        latestSegRt->SetAnchoredPosition({anchor.x - (f + 75) / 2, anchor.y});
    } else if (g < -5) {
        latestSegRt->SetSize({150 - f, 75 - g});
        latestSegRt->SetAnchoredPosition({anchor.x, anchor.y - (g + 75) / 2});
    }

    const Vec2 newestCentre = DachshundMazePage::GetCellPosition(newest);
    // While backing, the joint belongs between the two newest pieces, and is hidden when there is
    // just one.
    if (isBacking || latestIndex == newest) {
        const bool hasJoint = segIndexes.size() >= 2;
        subSegRt->SetActive(hasJoint);
        if (hasJoint) {
            const Vec2 before = DachshundMazePage::GetCellPosition(segIndexes[segIndexes.size() - 2]);
            subSegRt->SetAnchoredPosition((newestCentre + before) / 2.f);
        }
    } else {
        subSegRt->SetActive(true);
        subSegRt->SetAnchoredPosition((newestCentre + latestCentre) / 2.f);
    }
}

// Picks the neighbouring cell that brings the head nearest to the finger, or the head's own place
// when none does better. Ties keep the earlier way. The body is not considered here; the limits in
// MoveStep keep the head out of it.
Vec2 DachshundMazeHeadController::TargetPositionCheck(Vec2 anchorPos)
{
    const Cell cell = Index();
    const Vec2 head = rt->AnchoredPosition();
    float best = Distance(head, anchorPos);
    Vec2 result = head;
    for (const DachshundMazePage::Way way :
         {DachshundMazePage::Up, DachshundMazePage::Down, DachshundMazePage::Left, DachshundMazePage::Right}) {
        const Cell next = Beside(cell, way);
        if (!page->IsOpen(cell, way) || !IsInside(next))
            continue;
        const float score = GetNearestDistance(anchorPos, next[0], next[1]);
        if (score < best) {
            best = score;
            result = DachshundMazePage::GetCellPosition(next);
            Log("{} : {} : {}: {}", Text(next), score, best, Distance(head, anchorPos));
        }
    }
    return result;
}

// Takes the best of the cell and its four neighbours, walls ignored, so the choice looks one cell
// ahead: with the finger two cells to the right, the right neighbour already scores 0. At the
// maze's edge clamping yields the cell itself again. Here x is the row and y the column.
float DachshundMazeHeadController::GetNearestDistance(Vec2 anchorPos, int x, int y) const
{
    const auto row = [](int r) { return std::clamp(r, 0, DachshundMazePage::rows - 1); };
    const auto column = [](int c) { return std::clamp(c, 0, DachshundMazePage::columns - 1); };
    const std::array<Cell, 5> around = {
        {{row(x + 1), y}, {row(x - 1), y}, {x, column(y + 1)}, {x, column(y - 1)}, {x, y}}};
    float nearest = 100000;
    for (const Cell& cell : around)
        nearest = std::min(nearest, Distance(anchorPos, DachshundMazePage::GetCellPosition(cell)));
    return nearest;
}

void DachshundMazeHeadController::CheckSeg(Cell lastIndex, Cell currentIndex)
{
    latestIndex = currentIndex;
    // Entering the newest body cell is a step back: its piece goes, and both lists shrink together
    // to stay parallel.
    if (!segIndexes.empty() && segIndexes.back() == currentIndex) {
        segIndexes.pop_back();
        segs.back()->Destroy();
        segs.pop_back();
        return;
    }
    const Ref<Node> seg = page->CreateSeg(lastIndex[0], lastIndex[1]);
    if (segIndexes.empty()) {
        // The first piece has no older neighbour and reaches 100 to the left and 75 to the right.
        seg->SetSize({175, 150});
        seg->SetAnchoredPosition(seg->AnchoredPosition() + Vec2(-12.5f, 0));
    } else {
        const Cell previous = segIndexes.back();
        // The difference points to the older neighbour. The piece reaches 100 that way and 75 the
        // other, which meets the neighbour's own 75 across the 175 between centres.
        const Cell d{previous[0] - lastIndex[0], previous[1] - lastIndex[1]};
        if (d[0] != 0) {
            seg->SetSize({150, 175});
            seg->SetAnchoredPosition(seg->AnchoredPosition() + Vec2(0, d[0] > 0 ? -12.5f : 12.5f));
        } else if (d[1] != 0) {
            seg->SetSize({175, 150});
            seg->SetAnchoredPosition(seg->AnchoredPosition() + Vec2(d[1] > 0 ? 12.5f : -12.5f, 0));
        }
    }
    segIndexes.push_back(lastIndex);
    segs.push_back(seg);
}

void DachshundMazeHeadController::MoveStep()
{
    if (isDown)
        targetAnchorPos = TargetPositionCheck(targetAnchorPos);
    const Vec2 moved = MoveTowards(rt->AnchoredPosition(), targetAnchorPos, speed * Time::Delta());
    const Vec2 centre = DachshundMazePage::GetCellPosition(Index());
    const float dx = std::abs(moved.x - centre.x);
    const float dy = std::abs(moved.y - centre.y);
    Vec2 placed = centre;
    // The head keeps to the axis on which it is further from the centre, so it never cuts a
    // corner; with both nearly equal it sits on the centre.
    if (std::abs(dx - dy) > 1) {
        if (dx > dy)
            placed = {Clamp(moved.x, minX, maxX), centre.y};
        else
            placed = {centre.x, Clamp(moved.y, minY, maxY)};
    }
    // This compares successive steps before clamping, and PantRoutine reads the result.
    isMoved = Distance(moved, lastPos) > 3;
    lastPos = moved;

    // The head looks away from the middle of the neck. Unscaled it faces left; mirrored it faces
    // right, and turning that by 90 degrees either way gives up and down. A slanting direction
    // leaves the pose alone.
    const Vec2 facing = Direction(moved - latestSegRt->AnchoredPosition());
    const bool isLevel = std::abs(facing.y) < 0.1f;
    const bool isUpright = std::abs(facing.x) < 0.1f;
    if (facing.x > 0.1f && isLevel) {
        rt->SetScale(Vec3(-1, 1, 1));
        rt->SetAngle(0, Space::Local);
    } else if (facing.x < -0.1f && isLevel) {
        rt->SetScale(Vec3(1, 1, 1));
        rt->SetAngle(0, Space::Local);
    } else if (isUpright && facing.y > 0.1f) {
        rt->SetScale(Vec3(-1, 1, 1));
        rt->SetAngle(90, Space::Local);
    } else if (isUpright && facing.y < -0.1f) {
        rt->SetScale(Vec3(-1, 1, 1));
        rt->SetAngle(-90, Space::Local);
    }
    rt->SetAnchoredPosition(placed);

    const Cell cell = Index();
    for (const DachshundMazePage::Way way :
         {DachshundMazePage::Down, DachshundMazePage::Up, DachshundMazePage::Right, DachshundMazePage::Left}) {
        const Cell next = Beside(cell, way);
        // The cell changes on arrival at the neighbour's centre, not halfway. The body and the
        // index are updated before RefreshLimit, which reads both.
        if (IsInside(next) && Distance(placed, DachshundMazePage::GetCellPosition(next)) < 1) {
            CheckSeg(cell, next);
            indexRow = next[0];
            indexCol = next[1];
            page->RefreshLimit(*this);
            break;
        }
    }
}

Routine DachshundMazeHeadController::MoveRoutine()
{
    for (;;) {
        MoveStep();
        co_await NextFrame();
    }
}

Routine DachshundMazeHeadController::ReturnRoutine()
{
    // Aims at the newest piece; once MoveStep arrives there, CheckSeg removes it and the next one
    // becomes the target, until the body is used up.
    while (!segIndexes.empty()) {
        targetAnchorPos = DachshundMazePage::GetCellPosition(segIndexes.back());
        co_await NextFrame();
    }
}

Routine DachshundMazeHeadController::PantRoutine()
{
    for (;;) {
        co_await Seconds(0.8f);
        // Looks once in 0.8 seconds, so a held head that is still at that moment stays silent
        // until the next look.
        if (isMoved && isDown && !page->IsWin)
            Audio().PlayEFF(fmt::format("gouwen{}", Random::Int(1, 5)));
    }
}

} // namespace game
