#pragma once

#include "engine/platform/DateTime.h"

#include <string>
#include <string_view>

namespace VaskFramework {

/// Where the player stands with the verification service.
struct Identity {
    std::string current_pi; ///< The identity id. With it, the player is verified.
    std::string current_ai; ///< The anonymous id of this device's request. With it alone, the answer is pending.
    engine::DateTime aiEndTime;
};

/// The identity file's plain text.
std::string ToIdentityText(const Identity& identity);
/// A text whose identity id gives no birth date reads as unverified.
Identity FromIdentityText(std::string_view text);

} // namespace VaskFramework
