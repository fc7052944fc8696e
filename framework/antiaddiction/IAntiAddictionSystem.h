#pragma once

#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// Real-name verification, and the hours in which minors may play.
class IAntiAddictionSystem : public ISystem {
public:
    /// Whether the player is verified, or has a verification pending; for that, it also asks the server for the result.
    virtual bool CheckAuthenticationStatus() = 0;
    /// Sends a request. Success opens the health notice; `onEnd` is called only on failure, with the message to show.
    virtual void Authentication(const std::string& userName, const std::string& idNum, Callback<std::string> onEnd) = 0;
};

} // namespace VaskFramework
