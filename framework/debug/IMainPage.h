#pragma once

namespace VaskFramework {

/// The main page, as the debug menu sees it: a component somewhere under the main canvas.
class IMainPage {
public:
    /// Rebuilds the page from the level table and the save data.
    virtual void RefreshPage() = 0;

protected:
    ~IMainPage() = default;
};

} // namespace VaskFramework
