#pragma once

#include <memory>
#include <string>

namespace VaskFramework {

/// One request and its reply, over a connection of their own.
struct Exchange {
    bool finished = false;
    std::string reply; ///< All that the server sent before it closed the connection.
    std::string error; ///< Empty unless the exchange failed.
};

/// Runs exchanges on the calling thread, a little in each frame.
class TcpClient {
public:
    TcpClient();
    ~TcpClient();

    std::shared_ptr<const Exchange> Begin(const std::string& host, unsigned short port, std::string request);

    /// Advances every open exchange. `seconds`, the time since the last call, count against their limits.
    void Poll(float seconds);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace VaskFramework
