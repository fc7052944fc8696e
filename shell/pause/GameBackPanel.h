#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace game {

/// The pause panel: home, skip, or a tap anywhere else to play on. It moves on unscaled time.
class GameBackPanel : public BasePanel, public PressHandler {
public:
    void OnEnter() override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Wobbles the skip button for as long as the panel is open.
    void SkipAnim();

private:
    void OnStart() override;

    void GoHome();
    void RequestSkip();
    /// False once it has been closed, which a second finger could ask for again in the same frame.
    bool IsOpen() const;
};

} // namespace game
