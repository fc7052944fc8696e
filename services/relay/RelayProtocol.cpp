#include "services/relay/RelayProtocol.h"

#include "services/crypto/Ciphers.h"
#include "services/crypto/Encoding.h"

#include <fmt/format.h>

namespace VaskFramework {
namespace {

constexpr std::string_view separator = "##";
constexpr std::string_view endMarker = "<X>";

} // namespace

std::string EncryptData(std::string_view message, const RelayAddress& relay)
{
    const std::string plain = fmt::format("{}{}{}{}", ComputeSHA256Hash(message), separator, message, endMarker);
    return ToBase64(EncryptAes256Cbc(plain, relay.key, relay.iv));
}

std::optional<std::string> ParsingData(std::string_view wire, const RelayAddress& relay)
{
    if (wire.empty())
        return "";
    const auto cipher = FromBase64(wire);
    const auto plain = cipher ? DecryptAes256Cbc(*cipher, relay.key, relay.iv) : std::nullopt;
    if (!plain)
        return {};

    std::string_view text = *plain;
    while (text.starts_with(endMarker))
        text.remove_prefix(endMarker.size());
    if (text.empty() && !plain->empty())
        return {};
    text = text.substr(0, text.find(endMarker));

    const size_t cut = text.find(separator);
    if (cut == text.npos)
        return "";
    const std::string_view message = text.substr(cut + separator.size());
    return text.substr(0, cut) == ComputeSHA256Hash(message) ? std::string(message) : "";
}

} // namespace VaskFramework
