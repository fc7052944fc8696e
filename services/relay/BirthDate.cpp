#include "services/relay/BirthDate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>

namespace VaskFramework {
namespace {

constexpr size_t prefixLength = 6;
constexpr int prefixBase = 26;

std::optional<DateTime> ReadDate(std::string_view digits, int base)
{
    unsigned value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, base).ptr != digits.end())
        return {};
    const int number = static_cast<int>(value);
    const DateTime date{number / 10000, number / 100 % 100, number % 100};
    return date.IsValid() && date.year >= 1000 && date.year <= 9999 ? std::optional(date) : std::nullopt;
}

bool AllDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// ISO 7064 MOD 11-2.
char CheckDigit(std::string_view digits)
{
    int sum = 0;
    for (char digit : digits)
        sum = (sum + digit - '0') * 2 % 11;
    return "10X98765432"[sum];
}

} // namespace

std::optional<DateTime> BirthDateOfIdentityNumber(std::string_view number)
{
    constexpr size_t regionLength = 6;
    if (number.size() == 15 && AllDigits(number))
        return ReadDate(fmt::format("19{}", number.substr(regionLength, 6)), 10);

    const std::string_view body = number.substr(0, 17);
    if (number.size() != 18 || !AllDigits(body) ||
        std::toupper(static_cast<unsigned char>(number.back())) != CheckDigit(body))
        return {};
    return ReadDate(number.substr(regionLength, 8), 10);
}

std::optional<DateTime> BirthDateOfIdentityId(std::string_view id)
{
    return id.size() < prefixLength ? std::nullopt : ReadDate(id.substr(0, prefixLength), prefixBase);
}

std::string IdentityIdPrefix(DateTime birth)
{
    std::array<char, prefixLength> digits{};
    char* end =
        std::to_chars(digits.begin(), digits.end(), birth.year * 10000 + birth.month * 100 + birth.day, prefixBase).ptr;
    return fmt::format("{:0>{}}", std::string_view(digits.begin(), end), prefixLength);
}

} // namespace VaskFramework
