#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VaskFramework {

// Strings hold raw bytes here. A key of the wrong length throws std::invalid_argument;
// bytes that do not decipher yield nothing. ECB and CBC use PKCS#7 padding.

std::string EncryptAes128Ecb(std::string_view plain, std::string_view key);
std::optional<std::string> DecryptAes128Ecb(std::string_view cipher, std::string_view key);

std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, std::string_view key, std::string_view iv);

/// A fresh 12-byte nonce, the cipher text and the 16-byte tag, in that order.
std::string SealAes128Gcm(std::string_view plain, std::string_view key);
std::optional<std::string> OpenAes128Gcm(std::string_view envelope, std::string_view key);

/// 64 lower-case hexadecimal digits.
std::string ComputeSHA256Hash(std::string_view data);

/// `count` lower-case hexadecimal digits from the secure random source, not from the game's seeded generator.
std::string SecureRandomHex(size_t count);

} // namespace VaskFramework
