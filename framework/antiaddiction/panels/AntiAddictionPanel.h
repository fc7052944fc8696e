#pragma once

#include "framework/ui/BasePanel.h"

namespace VaskFramework {

/// Where the player types a legal name and an identity number for verification.
class AntiAddictionPanel : public BasePanel {
public:
    /// Shows a line on the message strip for as long as it takes to read it, a second at least.
    void ShowMesg(const std::string& mesg);

private:
    void OnCreate() override;
    void Submit();
};

} // namespace VaskFramework
