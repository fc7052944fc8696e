/*
 * Draws a row of dots, one per screen, with the current one large and numbered, and lets a drag
 * along the row step through the screens. OnDrag only reports the wanted point through onScrub;
 * the row itself changes when SetPointIndex is called.
 */
#include "shell/main/UIPointScrollbar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {
namespace {

constexpr float largeSize = 118;
constexpr float smallSize = 35;
constexpr Color smallColor = Color::Rgb(0x626377);
constexpr float leftMargin = 100;
constexpr float rightMargin = 85;
constexpr float gap = 20;
/// Pixels of travel for each screen.
constexpr float scrubStep = 60;

void PlaceDot(Ref<Node> dot, float x, float size, bool isCurrent, bool needAnim)
{
    const Ref<Image> image = dot->Get<Image>();
    const Ref<Text> number = dot->Get<Text>("Text");
    // Tweens of an earlier change may still be running and would overwrite the values set below.
    dot->KillTweens();
    image->KillTweens();
    number->KillTweens();
    const float numberAlpha = isCurrent ? 1 : 0;
    if (!needAnim) {
        dot->SetSize(Vec2(size));
        dot->SetX(x, Space::Anchored);
        number->color.a = numberAlpha;
        return;
    }
    dot->ResizeTo(Vec2(size), 0.3f);
    dot->MoveXTo(x, 0.3f, Space::Anchored);
    image->ColorTo(isCurrent ? Color() : smallColor, 0.15f);
    number->FadeTo(numberAlpha, 0.1f).SetDelay(isCurrent ? 0.1f : 0);
}

} // namespace

REGISTER_COMPONENT(UIPointScrollbar);

void UIPointScrollbar::SetPointsCount(int count)
{
    pointCount = count;
    // A new dot is a copy of the last one, so the row must start with at least one. Surplus dots
    // are hidden, not destroyed, and serve again when the count grows.
    for (int i = node->ChildCount(); i < count; ++i) {
        const Ref<Node> dot = node->Child(i - 1)->Copy();
        dot->name = "point" + std::to_string(i + 1);
        dot->Get<Text>("Text")->text = std::to_string(i + 1);
    }
    for (int i = 0; i < node->ChildCount(); ++i)
        node->Child(i)->SetActive(i < count);
    RefreshPointOrder(false);
}

void UIPointScrollbar::SetPointIndex(int point)
{
    // Needs a pointCount of at least 1, or the upper bound of the clamp falls below the lower.
    currentPoint = std::clamp(point, 0, pointCount - 1);
    RefreshPointOrder(true);
}

void UIPointScrollbar::RefreshPointOrder(bool needAnim)
{
    float x = leftMargin;
    for (int i = 0; i < pointCount; ++i) {
        const float size = i == currentPoint ? largeSize : smallSize;
        // x is the dot's left edge and the dot is placed by its centre. With three dots and the
        // second current, the left edges are 100, 155 and 293, and the row becomes 348 + 85 = 433
        // wide.
        PlaceDot(node->Child(i), x + size / 2, size, i == currentPoint, needAnim);
        x += size + gap;
    }
    node->SetSize({x + rightMargin, node->Size().y});
}

void UIPointScrollbar::OnPointerDown(const PointerEvent& event)
{
    downX = event.position.x;
    Swell(1.1f);
}

void UIPointScrollbar::OnPointerUp(const PointerEvent&)
{
    Swell(1);
}

void UIPointScrollbar::Swell(float scale)
{
    node->KillTweens();
    node->ScaleTo(scale, 0.3f);
}

void UIPointScrollbar::OnDrag(const PointerEvent& event)
{
    const float dx = event.position.x - downX;
    if (std::abs(dx) <= scrubStep)
        return;
    // Measuring anew from here gives one step for each further stretch of over 60 pixels. A single
    // event makes one step at most, even if it jumps 150.
    downX = event.position.x;
    const int target = currentPoint + (dx > 0 ? 1 : -1);
    if (target >= 0 && target < pointCount) {
        Vibrate(15, 0, 0.8f, 0.2f);
        Audio().PlayEFF("dadada");
    }
    // The target is passed on even when it is -1 or pointCount; only the vibration and sound are
    // kept to real points. Listeners must cope with both ends.
    onScrub(target);
}

} // namespace game
