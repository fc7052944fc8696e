#pragma once

#include "framework/core/Controller.h"

namespace VaskFramework {

/// The base of every screen on the panel stack.
class BasePanel : public Controller {
public:
    /// Each time it is shown, also from the cache, just before it becomes the top.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// When ShowPanel covers it: switches its widgets off.
    virtual void OnPause();
    /// When CloseCurrentPanel uncovers it: switches them on again.
    virtual void OnResume();
    /// Whether, as the top panel, it keeps the running level from the pointer.
    virtual bool CoversLevel() const { return true; }
};

} // namespace VaskFramework
