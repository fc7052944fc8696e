#pragma once

#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// Talks to the relay server.
class IClientSystem : public ISystem {
public:
    /// One exchange, while frames go on. `onReply` gets the reply's text, which is empty after any failure.
    virtual void MessageWithServer(const std::string& message, Callback<std::string> onReply) = 0;
};

} // namespace VaskFramework
