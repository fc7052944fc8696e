#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VaskFramework {

/// Standard Base64, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Ignores white space; yields nothing for any other departure from padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> HexToByteArray(std::string_view hex);

} // namespace VaskFramework
