#pragma once

#include "framework/core/Controller.h"

namespace VaskFramework {

/// The base of the windows that lie over the panel stack.
class TempPanel : public Controller {
public:
    virtual void OnEnter() {}
    virtual void OnExit() { node->Destroy(); }
};

} // namespace VaskFramework
