#pragma once

#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// The developers' switches and logs.
class IDebugSystem : public ISystem {
public:
    /// Shows the debug menu and lets the developer keys act.
    bool EnabledDebug = false;
    /// Shows the overlay's read-out about videos.
    bool isShowJLAdsDebug = false;

    /// Adds a line to the log of video requests.
    virtual void AdsLog(std::string log) = 0;
    virtual std::string GetAdData() const = 0;
    /// Puts the recent console log on the clipboard, enciphered.
    virtual void GetRunningData() = 0;
};

} // namespace VaskFramework
