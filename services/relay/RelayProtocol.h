#pragma once

#include "services/relay/RelayAddress.h"

#include <optional>
#include <string_view>

namespace VaskFramework {

inline constexpr std::string_view authMessagePrefix = "AntiAddiction_Auth:";
inline constexpr std::string_view queryMessagePrefix = "AntiAddiction_Query:";

/// The most bytes that either side accepts as one frame.
inline constexpr size_t maxFrameSize = 64 * 1024;
/// The longest that either side keeps a connection open.
inline constexpr float maxExchangeSeconds = 10;

/// The `status` of a verification reply.
enum VerificationStatus { verificationPassed = 0, verificationPending = 1, verificationRejected = 2 };

/// The wire text of a message: its digest, "##", the text and "<X>", enciphered, in Base64.
std::string EncryptData(std::string_view message, const RelayAddress& relay);

/// The message in a wire text: nothing when it does not decipher, empty when its digest does not hold.
std::optional<std::string> ParsingData(std::string_view wire, const RelayAddress& relay);

} // namespace VaskFramework
