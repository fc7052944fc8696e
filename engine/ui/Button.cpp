/*
 * Turns pointer events into clicks and a slight shrinking of the picture. The handlers keep in
 * isPressed whether the press began while the button was interactable, and Sink runs one tween at
 * a time over depth. ShowDepth turns each depth into a scaling of what is drawn.
 */
#include "engine/ui/Button.h"

#include "engine/core/Screen.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

constexpr float sinkSeconds = 0.07f;
constexpr float riseSeconds = 0.22f;
/// A pressed button loses this share of its size, but a large one no more than so many units.
constexpr float shrinkShare = 0.08f;
constexpr float mostShrinkUnits = 36;

} // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields("feedback", feedback);
}

void Button::OnPointerDown(const PointerEvent&)
{
    isPressed = IsInteractable();
    Sink(isPressed);
}

void Button::OnPointerUp(const PointerEvent&)
{
    isPressed = false;
    Sink(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        onClick();
}

void Button::OnPointerEnter(const PointerEvent&)
{
    // Leaving the button clears the depth but not isPressed, so a held press that comes back sinks
    // it again.
    Sink(isPressed);
}

void Button::OnPointerExit(const PointerEvent&)
{
    Sink(false);
}

void Button::OnDisable()
{
    isPressed = false;
    sinking.Kill();
    if (depth != 0)
        ShowDepth(0);
}

void Button::Sink(bool down)
{
    const bool isBackdrop = node->Size().x >= Screen::width;
    sinking.Kill();
    // Rising asks only for depth, so a button whose feedback is switched off while pressed still
    // comes up.
    if (down ? feedback && !isBackdrop : depth != 0)
        sinking =
            TweenFloat(this, depth, down, down ? sinkSeconds : riseSeconds, [this](float value) { ShowDepth(value); })
                .SetEase(down ? Ease::OutQuad : Ease::OutBack)
                .Unscaled();
}

void Button::ShowDepth(float newDepth)
{
    depth = newDepth;
    if (depth == 0)
        return node->SetDrawCorrection({});
    const float longest = std::max({node->Size().x, node->Size().y, 1.0f});
    // A side of 200 loses 8 percent, or 16 units; one of 900 is held to 36.
    const float scale = 1 - depth * std::min(shrinkShare, mostShrinkUnits / longest);
    Mat4 aboutCentre(scale);
    // The shift of centre * (1 - scale) keeps the centre in place.
    aboutCentre[3] = Vec4(node->ToWorld(node->LocalRect().Centre()) * (1 - scale), 1);
    node->SetDrawCorrection(aboutCentre);
}

} // namespace engine
