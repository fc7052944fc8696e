/*
 * Drops a single block one row every half second and lets swipes shift it sideways. Falls, swipes
 * and restarts all go through SetCellPoint, which decides between a plain move, a refused one, a
 * loss and the win. One clock, time, counts towards the next row while the block falls and towards
 * the restart while pause is set. The win itself comes from SetFade's callback, once the blink is
 * over.
 */
#include "levels/arcade/ui_tetris/UITetrisPage.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(UITetrisPage);

void UITetrisPage::OnCreate()
{
    background = node->Find("background");
    backgroundwin = node->Get<Image>("backgroundwin");
    cell = background->Find("cell");
    img_cell = cell->Get<Image>();
    const Vec2 board = background->Size();
    cellwidth = board.x / columns;
    cellheight = board.y / boardRows;
    SetCellPoint(startColumn, topRow);
}

void UITetrisPage::SetCellPoint(float columnValue, float rowValue)
{
    int column = static_cast<int>(columnValue);
    int row = static_cast<int>(rowValue);
    row = row < 2 ? 1 : std::min(row, topRow);
    column = column < 2 ? 1 : std::min(column, columns);

    if (column != openColumn) {
        // Only row 6 exactly loses the block, whether it falls there or is swiped out of column 3
        // at that height. The placement further down still runs, so the block is seen resting on
        // the pile.
        if (row == boardRows) {
            // The block comes down on the pile: it is lost, and shown so for a while.
            pause = true;
            time = 0;
            SetFade(img_cell, 0.3f, 0, nullptr);
            Audio().PlayEFF("8bitshibai");
        } else if (row < boardRows) {
            // Lower than the pile's top, a swipe out of the opening is refused and currentPoint
            // stays as it was.
            return;
        }
    } else if (row == goalRow) {
        time = 0;
        backgroundwin->node->SetActive(true);
        SetFade(backgroundwin, 0, 0, [this] { Win(); });
        Audio().PlayEFF("8bitchenggong");
    }
    Audio().PlayEFF("8bitxialuo");
    Vibrate(15, 0, 0.8f, 0.5f);
    currentPoint = {column, row};
    // With seven columns of width w, column 4 gives 4w - 3.5w - 0.5w = 0, and column 1 gives -3w.
    const float x = static_cast<float>(column) * cellwidth - background->Size().x / 2 - cellwidth / 2;
    cell->SetAnchoredPosition({x, static_cast<float>(row) * cellheight});
}

void UITetrisPage::OnUpdate()
{
    if (IsWin || IsGameLevelPaused())
        return;
    time += Time::Delta();
    // The blink fills the first of these two seconds; the block then rests at full alpha until the
    // restart.
    if (pause) {
        if (time >= 2) {
            SetCellPoint(startColumn, topRow);
            cell->KillTweens();
            img_cell->KillTweens();
            img_cell->color.a = 1;
            pause = false;
        }
    } else if (time >= waittime) {
        time = 0;
        SetCellPoint(static_cast<float>(currentPoint[0]), static_cast<float>(currentPoint[1] - 1));
    }
}

void UITetrisPage::OnPointerDown(const PointerEvent& event)
{
    curpos = event.position;
}

void UITetrisPage::OnPointerUp(const PointerEvent& event)
{
    // A lost block stays where it fell until it starts again, whatever the finger does meanwhile.
    if (pause)
        return;
    if (event.position.x > curpos.x)
        SetCellPoint(static_cast<float>(currentPoint[0] + 1), static_cast<float>(currentPoint[1]));
    else if (event.position.x < curpos.x)
        SetCellPoint(static_cast<float>(currentPoint[0] - 1), static_cast<float>(currentPoint[1]));
}

// A round is half a second out and half a second back, and the next starts from the second tween's
// completion, so loopcount 0 means one blink and 2 means three.
void UITetrisPage::SetFade(Ref<Image> image, float fade, int loopcount, std::function<void()> callback)
{
    Vibrate(0, 1, 1, 1);
    image->FadeTo(fade, 0.5f).OnComplete(image, [this, image, fade, loopcount, callback] {
        image->FadeTo(1, 0.5f).OnComplete(image, [this, image, fade, loopcount, callback] {
            if (loopcount > 0) {
                SetFade(image, fade, loopcount - 1, callback);
                return;
            }
            image->KillTweens();
            if (callback)
                callback();
        });
    });
}

void UITetrisPage::Win()
{
    cell->SetActive(false);
    background->SetActive(false);
    backgroundwin->node->SetActive(false);
    UILevel::Win();
}

} // namespace game
