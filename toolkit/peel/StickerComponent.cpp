/*
 * Turns drag steps into a signed peel ratio and lays out the face and the back for it. The start
 * of a drag may turn the peel to the opposite edge and begin it afresh; later steps are filtered
 * by direction, change the ratio and pass it to Move. Once the size of the ratio passes canWin, a
 * single flight off the screen starts, and its end raises OnComplete.
 */
#include "toolkit/peel/StickerComponent.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float flightSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(StickerComponent);

void StickerComponent::Describe(Fields& fields)
{
    fields("AllowReturn", AllowReturn);
    fields("AutoRefresh", AutoRefresh);
    fields("IsReal", IsReal);
    fields("canWin", canWin);
    fields("speed", speed);
    fields("curDirection", curDirection, {"Left", "Right", "Up", "Down"});
}

void StickerComponent::OnCreate()
{
    DragImage = node->Get<Image>();
    mainImage = node->Get<Image>("mainImage");
    backImage = node->Get<Image>("backImage");
}

// Lays the sticker flat for a direction, with the face full and the back empty just beyond the
// peeling edge. The ratio is not touched here, so a caller in mid-peel must zero it first.
void StickerComponent::RefreshDirection(StickerDirection direction)
{
    if (!AutoRefresh)
        return;
    curDirection = direction;
    const auto index = static_cast<int>(direction);
    if (index >= 0 && index <= 3) {
        struct Layout {
            Side origin;
            Vec2 back;
        };
        const Vec2 size = mainImage->node->Size();
        // Rows stand in the order of StickerDirection, because the enum value is the index.
        const Layout layouts[] = {{Side::Left, {size.x, 0}},
                                  {Side::Right, {-size.x, 0}},
                                  {Side::Top, {0, -size.y}},
                                  {Side::Bottom, {0, size.y}}};
        const Layout& layout = layouts[index];
        for (const Ref<Image>& image : {mainImage, backImage}) {
            image->node->SetAnchors(Vec2(0.5f), Vec2(0.5f));
            image->node->SetPivot(Vec2(0.5f));
            image->fill = Fill::Linear;
            image->fillOrigin = layout.origin;
        }
        node->SetSize(size);
        mainImage->fillAmount = 1;
        mainImage->node->SetAnchoredPosition({0, 0});
        backImage->fillAmount = 0;
        backImage->node->SetAnchoredPosition(layout.back);
    }
    OnRefreshDirectionEnd();
}

void StickerComponent::SetRatio(float value)
{
    ratio_ = value;
    OnRatioValueChanged();
}

void StickerComponent::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    OnBeginDragFunc();
    startPos = lastPos = event.position;
    if (!AutoRefresh)
        return;
    const Vec2 pointer = event.WorldPosition();
    const Vec2 sticker = (DragImage ? DragImage->node : node)->Position();
    std::optional<StickerDirection> turned;
    // A turn stays on its axis: Left and Right swap, and so do Up and Down. A grab to the left of
    // the sticker's position while Left is set gives Right, so that the grabbed edge is the one
    // that peels.
    if (pointer.x < sticker.x && curDirection == StickerDirection::Left)
        turned = StickerDirection::Right;
    else if (pointer.x >= sticker.x && curDirection == StickerDirection::Right)
        turned = StickerDirection::Left;
    else if (pointer.y > sticker.y && curDirection == StickerDirection::Up)
        turned = StickerDirection::Down;
    else if (pointer.y <= sticker.y && curDirection == StickerDirection::Down)
        turned = StickerDirection::Up;
    if (turned) {
        ratio_ = 0;
        RefreshDirection(*turned);
    }
}

void StickerComponent::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    OnDragFunc();
    const Vec2 pointer = event.position;
    const Vec2 back = lastPos - pointer;
    lastPos = pointer;
    // With AllowReturn the whole way from the press is judged, so backward steps count until the
    // finger passes the press point. Without it each step is judged alone, and backward ones are
    // dropped.
    const Vec2 filter = AllowReturn ? startPos - pointer : back;
    switch (curDirection) {
    case StickerDirection::Left:
        if (filter.x < 0)
            return;
        break;
    case StickerDirection::Right:
        if (filter.x > 0)
            return;
        break;
    case StickerDirection::Up:
        if (filter.y > 0)
            return;
        break;
    case StickerDirection::Down:
        if (filter.y < 0)
            return;
        break;
    }
    const bool vertical = IsVertical();
    const Vec2 size = mainImage->node->Size();
    const float along = vertical ? back.y : back.x;
    // With IsReal, a finger that moves 20 to the left over a face 200 wide adds 0.1.
    if (IsReal)
        SetRatio(ratio_ + along / (vertical ? size.y : size.x));
    else
        SetRatio(ratio_ + (along > 0 ? speed : -speed) * Time::Delta());
    Move(vertical, ratio_);

    if (std::abs(ratio_) > canWin && !allowWin) {
        allowWin = true;
        OnWillWin();
        const bool ahead = ratio_ > 0;
        const Tween flight =
            vertical ? node->MoveYTo(ahead ? -Screen::height : 2 * Screen::height, flightSeconds, Space::Anchored)
                     : node->MoveXTo(ahead ? -Screen::width : 2 * Screen::width, flightSeconds, Space::Anchored);
        flight.OnComplete(this, [this] { OnComplete(); });
    }
}

void StickerComponent::Move(bool isVertical, float p_ratio)
{
    const float a = std::abs(p_ratio);
    const Vec2 size = mainImage->node->Size();
    // For Left at ratio 0.25 on a face 200 wide, the face keeps 0.75 and the back shows 0.25 at x
    // = 100, so both end at the fold, 50 right of the middle. Right and Up have negative ratios
    // and use their size, which mirrors the offset: -0.25 gives x = -100.
    const bool mirrored = curDirection == (isVertical ? StickerDirection::Up : StickerDirection::Right);
    const float share = mirrored ? a : p_ratio;
    const float offset = mirrored ? 2 * a - 1 : 1 - 2 * p_ratio;
    mainImage->fillAmount = 1 - share;
    backImage->fillAmount = share;
    backImage->node->SetAnchoredPosition(isVertical ? Vec2(0, offset * size.y) : Vec2(offset * size.x, 0));
}

void StickerComponent::OnEndDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    OnEndDragFunc();
}

} // namespace game
