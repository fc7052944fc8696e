#pragma once

#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// The cipher of the player's files. Empty or undecipherable input gives empty text.
class IEncryptionUtility : public IUtility {
public:
    /// Returns Base64.
    virtual std::string AESEncrypt(std::string_view data) const = 0;
    virtual std::string AESDecrypt(std::string_view data) const = 0;
};

} // namespace VaskFramework
