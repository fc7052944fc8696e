#pragma once

#include "services/relay/RelayAddress.h"

#include <functional>
#include <memory>

namespace VaskFramework {

/// Stands in for the relay server on a loopback port, with keys made afresh for each instance.
/// It checks only that an identity number is well formed, keeps nothing, and proves nobody's identity.
class LocalRelay {
public:
    LocalRelay();
    ~LocalRelay();

    const RelayAddress& Address() const { return address; }

    /// Accepts, reads and answers whatever is ready, without waiting. `seconds` have passed since the last call.
    void Poll(float seconds);

    /// When set, gives the reply to each message in place of the relay's own.
    std::function<std::string(const std::string& message)> scriptedReply;

private:
    struct Sockets;

    std::string Answer(const std::string& message) const;

    RelayAddress address;
    std::unique_ptr<Sockets> sockets;
};

} // namespace VaskFramework
