#pragma once

#include "framework/client/IClientSystem.h"
#include "framework/client/TcpClient.h"
#include "services/relay/RelayAddress.h"

namespace VaskFramework {

/// Sends each message in an enciphered frame over a connection of its own, which is polled once a frame.
class ClientSystem : public AbstractSystem<IClientSystem> {
public:
    explicit ClientSystem(RelayAddress relay) : relay(std::move(relay)) {}

    void MessageWithServer(const std::string& message, Callback<std::string> onReply) override;

private:
    void OnInit() override;

    const RelayAddress relay;
    TcpClient client;
};

} // namespace VaskFramework
