/*
 * Enciphers text to Base64 and back, using one fixed key.
 */
#include "framework/save/EncryptionUtility.h"

#include "services/crypto/Ciphers.h"
#include "services/crypto/Encoding.h"

namespace VaskFramework {

std::string EncryptionUtility::AESEncrypt(std::string_view data) const
{
    // `FileUtility` relies on empty text staying empty when it reads a file back.
    return data.empty() ? "" : ToBase64(EncryptAes128Ecb(data, AES_KEY));
}

std::string EncryptionUtility::AESDecrypt(std::string_view data) const
{
    return DecryptAes128Ecb(FromBase64(data).value_or(""), AES_KEY).value_or("");
}

} // namespace VaskFramework
