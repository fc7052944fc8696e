#pragma once

#include "framework/ui/TempPanel.h"

namespace VaskFramework {

/// A spinner over everything while the game waits. It runs on real time, so also over a paused level.
class UILoadMask : public TempPanel {
public:
    static constexpr const char* templatePath = "prefabs/ui/object/LoadMask";

    /// Starts the wait; see IUISystem::ShowLoadingPanel.
    void SetData(float maxTime, std::string endLocalization, Callback<> endAction, Callback<> updateAction);
    void OnExit() override;

private:
    void Anim();
    Routine Tick(float maxTime);

    Callback<> onEnd;
    Callback<> onUpdate;
    std::string localization;
};

} // namespace VaskFramework
