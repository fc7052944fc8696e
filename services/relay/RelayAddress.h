#pragma once

#include <string>

namespace VaskFramework {

/// Where a relay server listens, and the keys that it shares with the game.
struct RelayAddress {
    std::string host;
    unsigned short port = 9090;
    std::string key;       ///< 32 characters: the AES-256 key of every frame.
    std::string iv;        ///< 16 characters.
    std::string secretKey; ///< 32 hexadecimal digits: the AES-128 key of a verification request.
};

} // namespace VaskFramework
