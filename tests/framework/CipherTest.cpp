/*
 * Checks the save-file cipher, the relay's framing, the authenticated envelope and the reading of
 * birth dates against fixed values. The expected cipher texts come from the commands quoted beside
 * them, so a change in padding, mode or encoding shows up even if encrypting and decrypting still
 * agree with each other. Unreadable input must give an empty result of the kind each function
 * uses, and not a crash.
 */
#include "framework/save/EncryptionUtility.h"
#include "services/crypto/Ciphers.h"
#include "services/crypto/Encoding.h"
#include "services/relay/BirthDate.h"
#include "services/relay/RelayProtocol.h"

#include <gtest/gtest.h>

namespace VaskFramework {
namespace {

// 32 characters are the key length of AES-256 and 16 its block size.
const RelayAddress relay{.key = "01234567890123456789012345678901", .iv = "9876543210987654"};

TEST(Cipher, FileCipherMatchesOpenssl)
{
    // printf 'passLevelNum=3\n关卡' | base64 -w0 | openssl enc -aes-128-ecb -K <key in hex> | base64
    const std::string stored = "LpXiWRP3UojwxI1TxkgMI9Eb0FZ5Dkc/DIJH8vNDDOo=";
    const EncryptionUtility cipher("qorvel@PlumeKite");
    // The text is put into Base64 before it is encrypted: 21 bytes become 28 characters, padding
    // fills them to 32, and the outer Base64 makes 44.
    EXPECT_EQ(cipher.AESEncrypt(ToBase64("passLevelNum=3\n关卡")), stored);
    EXPECT_EQ(FromBase64(cipher.AESDecrypt(stored)), "passLevelNum=3\n关卡");

    // Covers empty input, padding alone, less than a cipher block, padding in the middle, foreign
    // characters and a text of full length with an altered last block.
    for (const char* damaged :
         {"", "====", "LpXi", "Lp=iWRP3", "not Base64!!", "LpXiWRP3UojwxI1TxkgMI9Eb0FZ5Dkc/DIJH8vNDAAA="})
        EXPECT_EQ(cipher.AESDecrypt(damaged), "") << damaged;
}

TEST(Cipher, FrameMatchesOpenssl)
{
    // printf '%s##%s<X>' <sha256sum of the text> <text> | openssl enc -aes-256-cbc -K <key> -iv <iv> | base64 -w0
    const std::string wire = "mj+y3ZEMFdx0NyN4Zz56CGnMONIWLK8w07udnUML6SeCnVggF0rC1GT6qM09gYY5Y1pes/AkW3fFbX1mV7xqrO2j"
                             "wlX4iXpPM3BfDPXU/jyAuUE+sP8XW/KPnfxHG2ur";
    // The text itself contains the ## that separates it from the digest, so a reader must split at
    // the first one and keep the rest.
    EXPECT_EQ(EncryptData("你好##relay", relay), wire);
    EXPECT_EQ(ParsingData(wire, relay), "你好##relay");
    // 64 characters decode to 48 bytes, which are whole blocks, but the end of the frame with its
    // padding is gone.
    EXPECT_EQ(ParsingData(wire.substr(0, 64), relay), std::nullopt);
}

TEST(Cipher, AReplyCountsOnlyWithItsDigest)
{
    const std::string digest = ComputeSHA256Hash("text");
    // Three outcomes are told apart: the text when its digest fits, an empty string when a part is
    // there but its digest is wrong or absent, and nullopt when there is no part at all. Empty
    // parts before the first full one are skipped, and what follows it is ignored.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {digest + "##text", "text"},
        {"<X>" + digest + "##text<X>rest", "text"},
        {digest + "##other<X>", ""},
        {"##text<X>", ""},
        {"text<X>", ""},
        {"<X><X>", std::nullopt},
    };
    for (const auto& [plain, expected] : cases)
        EXPECT_EQ(ParsingData(ToBase64(EncryptAes256Cbc(plain, relay.key, relay.iv)), relay), expected) << plain;
}

TEST(Cipher, EnvelopeIsNonceCipherTextAndTag)
{
    // The cipher text is that of `openssl enc -aes-128-ctr` from the nonce and 00000002.
    const std::string key = *HexToByteArray("000102030405060708090a0b0c0d0e0f");
    // Twelve bytes of nonce, eight of cipher text for the eight letters, and sixteen of tag.
    std::string envelope = *HexToByteArray("101112131415161718191a1b"
                                           "ad4a66c17b26c296"
                                           "3100301518cd973c034a3e975234f021");
    EXPECT_EQ(OpenAes128Gcm(envelope, key), "identity");
    // Index 13 is the second byte of the cipher text. One flipped bit there must make the tag
    // check fail, and no text is handed out.
    envelope[13] ^= 1;
    EXPECT_EQ(OpenAes128Gcm(envelope, key), std::nullopt);

    EXPECT_EQ(OpenAes128Gcm(SealAes128Gcm("identity", key), key), "identity");
    // Sealing takes a fresh nonce, so equal texts give different envelopes.
    EXPECT_NE(SealAes128Gcm("identity", key), SealAes128Gcm("identity", key));
}

TEST(BirthDate, ComesOnlyFromWellFormedNumbersAndIds)
{
    // The long form ends in a check character, where x may be in either case. The 15-digit form
    // has a two-digit year, read as 19xx, and no check character.
    for (const char* number : {"11010519491231002X", "11010519491231002x", "110105491231002"})
        EXPECT_EQ(BirthDateOfIdentityNumber(number), (DateTime{1949, 12, 31})) << number;
    // In turn: a wrong check digit, the 30th of February, 16 characters, a letter in the short
    // form, and nothing.
    for (const char* number : {"110105194912310021", "110105490230002", "1101051949123100", "11010549123100X", ""})
        EXPECT_FALSE(BirthDateOfIdentityNumber(number)) << number;

    EXPECT_EQ(IdentityIdPrefix({2000, 1, 1}), "1hjnoh");
    // The first six characters carry the date in either case, and what follows them is ignored.
    EXPECT_EQ(BirthDateOfIdentityId("1HJNOHzz"), (DateTime{2000, 1, 1}));
    for (const char* id : {"1HJNO", "1HJNOZ", "000000", "PPPPPP", "-1HJNO"})
        EXPECT_FALSE(BirthDateOfIdentityId(id)) << id;
}

} // namespace

} // namespace VaskFramework
