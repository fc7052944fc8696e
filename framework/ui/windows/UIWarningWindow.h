#pragma once

#include "framework/core/Controller.h"

namespace VaskFramework {

/// What a loading mask leaves when it times out. A tap anywhere closes it and resumes the level.
class UIWarningWindow : public Controller {
    void OnCreate() override;
};

} // namespace VaskFramework
