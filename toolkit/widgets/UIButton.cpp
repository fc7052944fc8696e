/*
 * Passes each pointer event to the base button, then updates `isDown` or `isIn`, and only then
 * emits the matching signal, so that a listener already reads the new state.
 */
#include "toolkit/widgets/UIButton.h"

namespace game {

REGISTER_COMPONENT(UIButton);

void UIButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    isDown = true;
    OnPointerDownButton();
}

void UIButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    isDown = false;
    OnPointerUpButton();
}

void UIButton::OnPointerEnter(const PointerEvent& event)
{
    Button::OnPointerEnter(event);
    isIn = true;
    OnPointerEnterButton();
}

void UIButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    isIn = false;
    OnPointerExitButton();
}

} // namespace game
