#pragma once

#include "framework/save/IEncryptionUtility.h"

namespace VaskFramework {

/// AES-128 in ECB mode, as the file format has it.
class EncryptionUtility : public IEncryptionUtility {
public:
    /// `key` is 16 ASCII characters.
    explicit EncryptionUtility(std::string key) : AES_KEY(std::move(key)) {}

    std::string AESEncrypt(std::string_view data) const override;
    std::string AESDecrypt(std::string_view data) const override;

private:
    const std::string AES_KEY;
};

} // namespace VaskFramework
