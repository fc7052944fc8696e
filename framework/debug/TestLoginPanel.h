#pragma once

#include "framework/ui/BasePanel.h"

namespace VaskFramework {

/// Closes itself for the tester's user name and password. In a build without both, nobody gets past it.
class TestLoginPanel : public BasePanel {
    void OnCreate() override;
    void Login();
};

} // namespace VaskFramework
