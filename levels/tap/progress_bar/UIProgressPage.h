#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

/// An update on a computer at night, its bar creeping along. Each click anywhere adds a per cent up to 99, and after
/// that only a tenth of one, while the last per cent drains away on its own: only quick clicks reach 100 % and win.
class UIProgressPage : public UILevel, public ClickHandler {
public:
    Ref<Slider> sli_progress;
    Ref<Text> txt_progress;
    /// In tenths of a per cent.
    int showvalue = 0;
    /// Gathered towards the next drain step.
    float time = 0;

    /// Shows a value, in tenths of a per cent, and wins at 1000.
    void SetProgress(int value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace game
