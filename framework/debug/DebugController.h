#pragma once

#include "engine/ui/Gui.h"
#include "framework/core/Controller.h"

namespace VaskFramework {

/// Counts the total running time, and draws the debug menu while that is enabled.
class DebugController : public Controller {
    void OnCreate() override;
    void OnUpdate() override;
    void DrawMenu(Gui& gui);
    void DrawCommands(Gui& gui);
    void SetMenuOpen(bool open);

    bool isShowCMD = false;
    int toolBarIndex = 0;
    Ref<Node> consoleMask;
};

} // namespace VaskFramework
