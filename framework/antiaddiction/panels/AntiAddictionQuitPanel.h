#pragma once

#include "framework/ui/TempPanel.h"

namespace VaskFramework {

/// Tells a minor that it is no time to play. It takes all input, and its only button quits.
class AntiAddictionQuitPanel : public TempPanel {
public:
    static constexpr const char* nodeName = "AntiAddictionQuitPanel";

private:
    void OnCreate() override;
};

} // namespace VaskFramework
