#pragma once

#include "framework/ui/windows/ConfirmPanel.h"

namespace VaskFramework {

/// A card with a question and two buttons, over a dimmed screen. It moves on unscaled time.
class UIConfirmWindow : public ConfirmPanel {
public:
    void SetInfo(const std::string& info) override;
    void OnEnter() override;

private:
    void OnCreate() override;
    void Hide(std::string_view sound, const Signal<>& answer);
    void SetInteractable(bool interactable);
    void EnableSelf() { SetInteractable(true); }
    void DestorySelf();
};

} // namespace VaskFramework
