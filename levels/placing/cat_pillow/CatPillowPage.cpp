/*
 * Plays a packing puzzle on a board of five by five cells. A press takes the piece's number off
 * gameMatrix, a drag carries the piece, and the release asks the page to write it in again at the
 * cell it lies on, which also looks for the win. A 0 in the matrix is a free cell, and currentObj
 * keeps a second piece from being taken meanwhile.
 */
#include "levels/placing/cat_pillow/CatPillowPage.h"

#include <map>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int mostTilt = 15;
constexpr float heldScale = 1.1f;
constexpr int boardOrder = 10;

} // namespace

REGISTER_COMPONENT(CatPillowPage);
REGISTER_COMPONENT(CatPillowController);

CatPillowPage::Shape CatPillowPage::ShapeOf(const std::string& name)
{
    // Each shape needs a number of its own, because OutOfPuzzle clears cells by number. The shapes
    // cover 4 + 3 + 3 + 1 + 4 + 3 + 4 + 3 = 25 cells, the whole board, so winning takes every
    // piece.
    static const std::map<std::string, Shape> shapes{
        {"Cat01", {{1, 1, 1}, {1, 0, 0}}},
        {"Cat02", {{2, 2}, {2, 0}}},
        {"Cat03", {{3, 3, 3}}},
        {"Cat04", {{4}}},
        {"Cat05", {{5, 5, 5, 5}}},
        {"Cat06", {{6}, {6}, {6}}},
        {"Cat07", {{0, 0, 7}, {7, 7, 7}}},
        {"Cat08", {{8, 0}, {8, 8}}},
    };
    const auto found = shapes.find(name);
    // An unknown name gives an empty shape, which covers no cell.
    return found == shapes.end() ? Shape() : found->second;
}

void CatPillowPage::OutOfPuzzle(int puzzleNum)
{
    // A piece that is not on the board has no cells here, and nothing changes.
    for (auto& row : gameMatrix)
        std::ranges::replace(row, puzzleNum, 0);
}

std::optional<Vec2> CatPillowPage::TryGetEnterAnchorPos(Vec2 anchorPos, const Shape& beingMatrix)
{
    const float h = static_cast<float>(unitWidth / 2);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k) {
            const Vec2 centre = MatrixToDefine(i, k) * static_cast<float>(unitWidth);
            // The comparison is strict: a point exactly h away from a centre does not belong to
            // that cell.
            if (std::abs(anchorPos.x - centre.x) >= h || std::abs(anchorPos.y - centre.y) >= h)
                continue;
            // The drop cell: every cell of the shape must be on the board and free.
            std::vector<std::pair<int, int>> written;
            for (size_t r = 0; r < beingMatrix.size(); ++r)
                for (size_t c = 0; c < beingMatrix[r].size(); ++c) {
                    // The gaps of a shape may hang over the edge or lie over another piece.
                    if (beingMatrix[r][c] == 0)
                        continue;
                    // The drop cell takes the shape's row 0, column 0. "Cat08" dropped at row 3,
                    // column 4 covers (3, 4) and (4, 4), then needs (4, 5), which is off the
                    // board, so it is refused.
                    const int row = i + static_cast<int>(r);
                    const int column = k + static_cast<int>(c);
                    // The bounds are tested before the matrix is read at that cell.
                    if (row > 4 || column > 4 || gameMatrix[row][column] != 0) {
                        // Takes back what this try has written; those cells were free before, so 0
                        // restores them.
                        for (const auto& [wr, wc] : written)
                            gameMatrix[wr][wc] = 0;
                        return std::nullopt;
                    }
                    gameMatrix[row][column] = beingMatrix[r][c];
                    written.emplace_back(row, column);
                }
            CheckWin();
            return centre;
        }
    return std::nullopt;
}

void CatPillowPage::CheckWin()
{
    if (IsWin)
        return;
    for (const auto& row : gameMatrix)
        if (std::ranges::find(row, 0) != row.end())
            return;
    Win();
}

void CatPillowController::OnCreate()
{
    page = node->GetAbove<CatPillowPage>();
    uIDepth = UIDepth::Of(node);
    catRt = node->Find("Cat");
    beingMatrix = CatPillowPage::ShapeOf(node->name);
    // Read before the first tilt, so that later tilts start from the true angle and do not add up.
    basicRotate = catRt->Angle(Space::Local);
    catRt->SetAngle(basicRotate + static_cast<float>(Random::Int(-mostTilt, mostTilt)), Space::Local);
}

void CatPillowController::Tilt(float seconds)
{
    catRt->RotateTo(basicRotate + static_cast<float>(Random::Int(-mostTilt, mostTilt)), seconds, Space::Local);
}

void CatPillowController::OnColliderPress(const PointerEvent& event)
{
    if (page->currentObj || page->IsWin || IsGameLevelPaused())
        return;
    page->currentObj = this;
    node->KillTweens();
    catRt->KillTweens();
    catRt->ScaleTo(heldScale, 0.1f);
    catRt->RotateTo(basicRotate, 0.1f, Space::Local);
    // The order rises and the depth falls with each press, so the piece taken last gets values of
    // its own beyond those before it.
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    node->SetZ(static_cast<float>(page->zDepth--), Space::Anchored);

    // Its number is the first cell of its shape that it covers.
    for (const auto& row : beingMatrix)
        if (const auto cell = std::ranges::find_if(row, [](int value) { return value != 0; }); cell != row.end()) {
            // Frees the cells it lay on, or its own old number would keep it from going back
            // there.
            page->OutOfPuzzle(*cell);
            break;
        }

    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    if (IsTin())
        Audio().PlayEFF("qiaoguanzidongdong");
    else
        Audio().PlayEFF("maojiao", 1, 0.3f);
}

void CatPillowController::OnColliderDrag(const PointerEvent& event)
{
    if (page->currentObj != this || page->IsWin || IsGameLevelPaused())
        return;
    // Wholly on the screen, where a finger can take it again.
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void CatPillowController::OnColliderRelease(const PointerEvent&)
{
    if (page->currentObj != this || page->IsWin)
        return;
    page->currentObj = nullptr;
    node->KillTweens();
    catRt->KillTweens();
    catRt->ScaleTo(1, 0.15f);
    if (const std::optional<Vec2> put = page->TryGetEnterAnchorPos(node->AnchoredPosition(), beingMatrix)) {
        node->MoveTo(*put, 0.15f, Space::Anchored);
        uIDepth->SetOrder(SortingLayer::GameUI, boardOrder);
    } else {
        // A refused piece stays where it was let go and only gets a fresh tilt.
        Tilt(0.15f);
    }
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF(IsTin() ? "qiaoguanzidongdong" : "caodishasha");
}

} // namespace game
