/*
 * Runs a three by three sliding puzzle from shuffle to win. The page's `matrix` is the truth about
 * the board, holding a tile index or `hole` in each cell, and the tile nodes are moved to match
 * it. A pressed tile hands itself to the page, which slides it, updates `matrix` and tests the
 * order. Once in order, `IsOk` locks the tiles and the ninth tile is brought in, becoming
 * draggable on arrival. Dropped near its home, it calls back to the page, where `willWin` locks it
 * too while the numbers fade before the win.
 */
#include "levels/arcade/octopus_hua_rong/OctopusHuaRongPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int shuffleMoves = 30;
constexpr float slideSeconds = 0.15f;
/// The hand brings the ninth tile here, then lifts away.
constexpr Vec2 deliveryPoint{-233, 1008};
constexpr Vec2 handAway{-206, 2225};
constexpr float deliverySeconds = 0.8f;
constexpr float liftSeconds = 0.6f;
// In anchored units, a little under a fifth of a cell's 433.
constexpr float snapDistance = 80;
constexpr float handleSeconds = 0.1f;
constexpr float heldScale = 1.05f;
constexpr int widestTilt = 15;

// Rows count downwards, as `CellCentre` gives row 0 the highest y. The type also serves as a step
// between cells, so its values may be negative.
struct Cell {
    int row, column;
};

// Must pass before `matrix` is indexed, since a step from an edge cell gives -1 or 3.
bool IsInside(Cell cell)
{
    return cell.row >= 0 && cell.row < OctopusHuaRongPage::side && cell.column >= 0 &&
           cell.column < OctopusHuaRongPage::side;
}

} // namespace

REGISTER_COMPONENT(OctopusHuaRongPieceController);
REGISTER_COMPONENT(LastPieceMono);
REGISTER_COMPONENT(OctopusHuaRongPage);

// A tile

void OctopusHuaRongPieceController::OnCreate()
{
    page = node->GetAbove<OctopusHuaRongPage>();
}

void OctopusHuaRongPieceController::OnPointerDown(const PointerEvent&)
{
    page->MovePiece(node);
}

// The page

void OctopusHuaRongPage::OnCreate()
{
    fingerRt = node->Find("Finger");
    lastPieceRt = node->Find("LastPiece");
    // Index k belongs to the node numbered k + 1, so entry 0 in `matrix` is Piece01 and entry 7 is
    // Piece08.
    for (int k = 0; k < tileCount; ++k)
        octopusRts[k] = node->Find(fmt::format("Piece0{}", k + 1));
    RandomThePuzzle();
}

// Starts from the solved board and walks the hole about by legal slides, so the result can always
// be solved; a free permutation of the tiles could not promise that. The nodes are placed once,
// after the walk.
void OctopusHuaRongPage::RandomThePuzzle()
{
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            matrix[row][column] = row * side + column;
    Cell empty{side - 1, side - 1};
    // Replaces the 8 that the loop wrote in the last corner, which would be out of range for the
    // eight entries of `octopusRts`.
    matrix[empty.row][empty.column] = hole;
    std::optional<Cell> previous;
    for (int move = 0; move < shuffleMoves; ++move) {
        std::vector<Cell> choices;
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next{empty.row + step.row, empty.column + step.column};
            // Leaves out the cell the hole just came from, so that no move undoes the one before.
            // Even a corner has two neighbours, so at least one choice is left.
            if (IsInside(next) && !(previous && previous->row == next.row && previous->column == next.column))
                choices.push_back(next);
        }
        const Cell picked = choices[Random::Int(0, std::ssize(choices))];
        matrix[empty.row][empty.column] = matrix[picked.row][picked.column];
        matrix[picked.row][picked.column] = hole;
        previous = empty;
        empty = picked;
    }
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if (matrix[row][column] != hole)
                octopusRts[matrix[row][column]]->SetAnchoredPosition(CellCentre(row, column));
}

// Finds the tile's cell by its name, then looks for the hole among the four neighbours. A tile
// with no hole beside it stays put.
void OctopusHuaRongPage::MovePiece(Ref<Node> tile)
{
    if (IsOk)
        return;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const int entry = matrix[row][column];
            if (entry == hole || fmt::format("Piece0{}", entry + 1) != tile->name)
                continue;
            for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
                const Cell next{row + step.row, column + step.column};
                if (!IsInside(next) || matrix[next.row][next.column] != hole)
                    continue;
                Audio().StopEFF("yidonghuakuang");
                Audio().PlayEFF("yidonghuakuang");
                // A tile may be pressed again while still sliding. The new target comes from
                // `matrix`, not from where the node is, so the replaced slide still ends on a cell
                // centre.
                tile->KillTweens();
                tile->MoveTo(CellCentre(next.row, next.column), slideSeconds, Space::Anchored);
                Vibrate(15, 0, 0.8f, 0.6f);
                // Updated at once rather than when the slide ends, so a press during the slide
                // already sees the new layout.
                matrix[next.row][next.column] = entry;
                matrix[row][column] = hole;
                CheckOk();
                return;
            }
            return;
        }
}

void OctopusHuaRongPage::CheckOk()
{
    // Row 1, column 2 must hold 5, for example. The last corner needs no test: with the other
    // eight cells right, only the hole is left for it.
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if ((row != side - 1 || column != side - 1) && matrix[row][column] != row * side + column)
                return;
    IsOk = true;
    lastPieceRt->MoveTo(deliveryPoint, deliverySeconds, Space::Anchored);
    // The hand and the tile share target and duration, so they arrive together. Adding the
    // controller at the end keeps the tile from being dragged on the way.
    fingerRt->MoveTo(deliveryPoint, deliverySeconds, Space::Anchored).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        fingerRt->MoveTo(handAway, liftSeconds, Space::Anchored).SetEase(Ease::InSine);
        lastPieceRt->Add<LastPieceMono>();
    });
}

void OctopusHuaRongPage::ReadyWin()
{
    for (const Ref<Node>& tile : octopusRts)
        tile->Get<Drawable>("Text")->FadeTo(0, 0.2f);
    // Set before the fades finish, so the ninth tile can't be picked up again while the win is
    // pending. The win waits for the 0.3 second fade, which outlasts the 0.2 second one of the
    // other tiles.
    willWin = true;
    lastPieceRt->Get<Drawable>("Text")->FadeTo(0, 0.3f).OnComplete(this, [this] { Win(); });
}

// The ninth tile

void LastPieceMono::OnCreate()
{
    page = node->GetAbove<OctopusHuaRongPage>();
}

void LastPieceMono::OnPointerDown(const PointerEvent& event)
{
    if (page->willWin)
        return;
    // Stops a scale or tilt left over from the last release, which would work against the new
    // ones.
    node->KillTweens();
    node->ScaleTo(heldScale, handleSeconds);
    node->RotateTo(0, handleSeconds, Space::Local);
    Vibrate(15, 0, 0.8f, 0.8f);
    // Keeps the tile from jumping to centre itself under the finger: each drag adds this offset to
    // the pointer's position.
    grabOffset = Vec2(node->Position()) - event.WorldPosition();
    isHeld = true;
}

void LastPieceMono::OnDrag(const PointerEvent& event)
{
    if (page->willWin || !isHeld)
        return;
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + grabOffset));
}

void LastPieceMono::OnPointerUp(const PointerEvent&)
{
    if (page->willWin || !isHeld)
        return;
    isHeld = false;
    node->KillTweens();
    node->ScaleTo(1, handleSeconds);
    Audio().PlayEFF("mutoudongdong");
    Vibrate(15, 0, 0.8f, 0.4f);
    // Let go at (490, -400), the tile is about 66 from the home at (433, -433) and snaps in. At 80
    // or more it stays where it was dropped, with a random tilt.
    if (Distance(node->AnchoredPosition(), OctopusHuaRongPage::holeHome) < snapDistance) {
        node->RotateTo(0, handleSeconds, Space::Local);
        node->MoveTo(OctopusHuaRongPage::holeHome, handleSeconds, Space::Anchored).OnComplete(this, [this] {
            page->ReadyWin();
        });
    } else
        node->RotateTo(static_cast<float>(Random::Int(-widestTilt, widestTilt)), handleSeconds, Space::Local);
}

} // namespace game
