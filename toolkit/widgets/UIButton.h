#pragma once

#include "engine/ui/Button.h"
#include "framework/Framework.h"

namespace game {

/// A button that also reports when a finger comes, goes, presses and lifts, interactable or not.
class UIButton : public Button {
public:
    Signal<> OnPointerEnterButton;
    Signal<> OnPointerExitButton;
    Signal<> OnPointerDownButton;
    Signal<> OnPointerUpButton;
    bool isIn = false;
    bool isDown = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

} // namespace game
