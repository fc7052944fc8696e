#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace VaskFramework {

using engine::DateTime;

/// The birth date in a well-formed identity number: 18 characters with a correct check digit, or the older 15 digits.
std::optional<DateTime> BirthDateOfIdentityNumber(std::string_view number);

/// The birth date in an identity id, whose first six characters are yyyyMMdd in base 26.
std::optional<DateTime> BirthDateOfIdentityId(std::string_view id);
/// Those six characters.
std::string IdentityIdPrefix(DateTime birth);

} // namespace VaskFramework
