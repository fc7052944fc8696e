#include "services/crypto/Encoding.h"

#include <charconv>
#include <fmt/format.h>
#include <openssl/evp.h>

namespace VaskFramework {

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding)
        return {};

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    if (size != static_cast<int>(bytes.size()))
        return {};
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    for (unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::optional<std::string> HexToByteArray(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return {};
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned char byte = 0;
        const char* pair = hex.data() + i;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return {};
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace VaskFramework
