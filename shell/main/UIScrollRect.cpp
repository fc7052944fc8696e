/*
 * Brings a horizontal strip of screens to rest on a whole one after a drag. Both ways of going to
 * a page run through SelectPage, which clamps the index, tells the listeners and the dots, and
 * returns the scroll position to glide or jump to. The dots hold the screen count, so they must be
 * given it before a page is selected.
 */
#include "shell/main/UIScrollRect.h"

#include "engine/core/Screen.h"

#include <algorithm>

namespace game {
namespace {

/// Pixels a second.
constexpr float flickSpeed = 1000;
constexpr float turningDistance = Screen::width / 3;
constexpr float turnSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(UIScrollRect);

void UIScrollRect::OnCreate()
{
    PointScrollbar = node->Parent()->GetInChildren<UIPointScrollbar>().at(0);
    PointScrollbar->onScrub = {this, [this](int index) { ToPageByIndex(index); }};
}

void UIScrollRect::OnDisable()
{
    // A second finger can open another page in the middle of a swipe.
    if (IsDragged())
        content->SetX(-Viewport()->Size().x * pageIndex, Space::Anchored);
    ScrollView::OnDisable();
}

void UIScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (Levels().IsInGameLevel())
        return;
    KillTweens();
    startMousePos = event.position;
    dragStartTime = Time::Now();
    ScrollView::OnBeginDrag(event);
}

void UIScrollRect::OnEndDrag(const PointerEvent& event)
{
    if (!IsDragged())
        return;
    ScrollView::OnEndDrag(event);
    const float dx = startMousePos.x - event.position.x;
    // Either speed or distance turns the page: 150 pixels in 0.1 s beat 1000 * 0.1 = 100, but
    // spread over a full second they must exceed a third of the screen width.
    const bool turns = std::abs(dx) > flickSpeed * (Time::Now() - dragStartTime) || std::abs(dx) > turningDistance;
    ToPageByIndex(pageIndex + (!turns ? 0 : dx > 0 ? 1 : -1));
}

void UIScrollRect::SetPageCount(int count)
{
    content->SetExtraSize({Viewport()->Size().x * count, 0});
    PointScrollbar->SetPointsCount(count);
    ToPageByIndexNotAnim(pageIndex);
}

void UIScrollRect::ToPageByIndex(int index)
{
    const float position = SelectPage(index);
    // A single screen has no positions to move between; the elastic edge brings it back.
    if (PointScrollbar->PointCount() > 1)
        ScrollXTo(position, turnSeconds).Unscaled();
}

void UIScrollRect::ToPageByIndexNotAnim(int index)
{
    SetScrollX(SelectPage(index));
}

float UIScrollRect::SelectPage(int index)
{
    const int last = PointScrollbar->PointCount() - 1;
    KillTweens();
    pageIndex = std::clamp(index, 0, last);
    OnPageIndexChanged(pageIndex);
    PointScrollbar->SetPointIndex(pageIndex);
    // With 5 screens, index 2 gives 2 / 4 = 0.5. A single screen would divide by zero, so it gives
    // 0.
    return last == 0 ? 0 : static_cast<float>(pageIndex) / last;
}

} // namespace game
