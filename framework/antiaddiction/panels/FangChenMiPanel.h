#pragma once

#include "framework/ui/BasePanel.h"

namespace VaskFramework {

/// The health notice, shown for five seconds before the logo. The age notice opens from it.
class FangChenMiPanel : public BasePanel {
public:
    void ShowAgeTips();
    void HideAgeTips() { SetAgeTipsOpen(false); }

private:
    void OnCreate() override;
    void OnStart() override { Start(CountDown()); }
    Routine CountDown();
    void SetAgeTipsOpen(bool open);

    bool stopTimer = false;
    bool canOpenTips = true;
};

} // namespace VaskFramework
