/*
 * Wraps OpenSSL's AES modes, SHA-256 and random source behind functions on strings of raw bytes.
 * The AES functions all go through Run, which does one whole message per call. A key or vector of
 * the wrong length throws; any other failure comes back as an empty optional, which the
 * deciphering functions pass on and the enciphering ones turn into an exception through value().
 * The hash and the random text come out in hex.
 */
#include "services/crypto/Ciphers.h"

#include "services/crypto/Encoding.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace VaskFramework {
namespace {

// Must equal the vector length that OpenSSL reports for GCM, or Run would throw.
constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string SecureRandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    // Without this check, a failure could pass off the zero bytes of the fresh string as random
    // ones.
    if (RAND_bytes(Buffer(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("the secure random source failed");
    return bytes;
}

/// `tag`, for an authenticated mode, is written when enciphering and checked when deciphering.
std::optional<std::string> Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                               std::string_view key, std::string_view iv = {}, char* tag = nullptr)
{
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key would
    // be read past its end. ECB has a vector length of 0, which the default empty vector meets.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) || std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher))
        throw std::invalid_argument("a cipher key or vector has the wrong length");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypt = direction == Direction::Encrypt;
    // Leaves room for padding: in ECB and CBC, 16 plain bytes become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The order matters for the tag: deciphering must set it before the final call, which checks
    // it, and enciphering can fetch it only after that call has computed it.
    const bool succeeded =
        context && EVP_CipherInit_ex(context, cipher, nullptr, Bytes(key), Bytes(iv), encrypt) == 1 &&
        EVP_CipherUpdate(context, Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) == 1 &&
        (!tag || encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, tagSize, tag) == 1) &&
        EVP_CipherFinal_ex(context, Buffer(output) + body, &tail) == 1 &&
        (!tag || !encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, tagSize, tag) == 1);
    // A wrong tag or bad padding ends here, and the bytes already deciphered are dropped.
    if (!succeeded)
        return {};
    // Enciphering 20 bytes in ECB gives 16 from the update and 16 from the final call, 32 in all.
    output.resize(body + tail);
    return output;
}

} // namespace

std::string EncryptAes128Ecb(std::string_view plain, std::string_view key)
{
    return Run(EVP_aes_128_ecb(), Direction::Encrypt, plain, key).value();
}

std::optional<std::string> DecryptAes128Ecb(std::string_view cipher, std::string_view key)
{
    return Run(EVP_aes_128_ecb(), Direction::Decrypt, cipher, key);
}

std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv)
{
    return Run(EVP_aes_256_cbc(), Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return Run(EVP_aes_256_cbc(), Direction::Decrypt, cipher, key, iv);
}

std::string SealAes128Gcm(std::string_view plain, std::string_view key)
{
    // Drawn afresh for each message, because GCM loses its protection when a nonce is repeated
    // under one key.
    const std::string nonce = SecureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const std::string cipher = Run(EVP_aes_128_gcm(), Direction::Encrypt, plain, key, nonce, tag.data()).value();
    // OpenAes128Gcm cuts the envelope by this order. A plain text of 5 bytes gives 12 + 5 + 16 =
    // 33.
    return nonce + cipher + tag;
}

std::optional<std::string> OpenAes128Gcm(std::string_view envelope, std::string_view key)
{
    // Exactly 28 bytes is allowed: that is the envelope of an empty text.
    if (envelope.size() < nonceSize + tagSize)
        return {};
    // Copied, since Run takes the tag through a pointer to writable characters.
    std::string tag(envelope.substr(envelope.size() - tagSize));
    return Run(EVP_aes_128_gcm(), Direction::Decrypt, envelope.substr(nonceSize, envelope.size() - nonceSize - tagSize),
               key, envelope.substr(0, nonceSize), tag.data());
}

std::string ComputeSHA256Hash(std::string_view data)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(data), data.size(), Buffer(digest));
    return ToHex(digest);
}

std::string SecureRandomHex(size_t count)
{
    // Two digits come from each byte, so the count is halved upwards and the surplus cut: 5 digits
    // take 3 bytes, which give 6.
    return ToHex(SecureRandomBytes((count + 1) / 2)).substr(0, count);
}

} // namespace VaskFramework
