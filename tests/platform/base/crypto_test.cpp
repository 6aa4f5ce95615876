/*
 * Checks key derivation, hashing, AES, Base64 and RSA against published vectors where these exist,
 * and by round trips where the keys are random. Input that cannot be processed, such as a broken
 * block or an unusable key, raises CryptoError, while a signature that does not match is an
 * ordinary false.
 */
#include "platform/base/crypto.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"

namespace platform {
namespace {

TEST(Crypto, DerivesTheKeysOfRfc6070) {
  EXPECT_EQ(ToHex(Pbkdf2Sha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  // SHA-1 yields 20 bytes a block, so 25 bytes need a second block, cut short.
  EXPECT_EQ(ToHex(Pbkdf2Sha1("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25)),
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
  // The lengths 9 and 5 are given because a plain literal would end at its zero byte and only
  // "pass" and "sa" would be used.
  EXPECT_EQ(ToHex(Pbkdf2Sha1({"pass\0word", 9}, {"sa\0lt", 5}, 4096, 16)), "56fa6aa75548099dcc37d7f03425e0c3");
}

TEST(Crypto, MatchesTheVectorsOfNist) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  // SP 800-38A, F.2.5. The vector has no padding, so ours adds a block.
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const std::string cipher = AesCbcEncrypt(plain, key, iv);
  // The 32 bytes of plain text fill two blocks exactly, so the padding takes a whole third one:
  // 48. Only the first 32 bytes can be compared with the vector.
  ASSERT_EQ(cipher.size(), 48u);
  EXPECT_EQ(ToHex(cipher.substr(0, 32)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
  EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), plain);
  // Nothing at all, a text whose padding block is gone, and one that is no multiple of 16. With 32
  // bytes the last plain byte is 0x51, which is no valid padding length.
  for (const size_t size : {0, 32, 47}) EXPECT_THROW(AesCbcDecrypt(cipher.substr(0, size), key, iv), CryptoError);
}

TEST(Crypto, CodesBase64AsRfc4648Does) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Line breaks between and after groups are skipped.
  EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), "foob");
  // In turn: padding left out, too much padding, a letter after padding, a second text after the
  // end, and a character outside the alphabet.
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Zm9*"})
    EXPECT_THROW(Base64Decode(bad), CryptoError) << bad;
}

TEST(Crypto, WrapsASecretUnderRsa) {
  const KeyPair keys = GenerateRsaKeyPair();
  const std::string wrapped = RsaEncrypt("sixteen byte key", keys.public_key);
  EXPECT_EQ(wrapped.size(), 256u);
  EXPECT_EQ(RsaDecrypt(wrapped, keys.private_key), "sixteen byte key");
  // The ciphertext is 256 bytes. Even the 11 bytes of PKCS #1 v1.5 padding would leave room for
  // only 245, so 246 must be refused.
  EXPECT_THROW(RsaEncrypt(std::string(246, 'x'), keys.public_key), CryptoError);
  EXPECT_THROW(RsaEncrypt("x", "no key"), CryptoError);
}

TEST(Crypto, SignsSoThatOnlyTheSameTextAndKeyVerify) {
  const KeyPair keys = GenerateRsaKeyPair(), other = GenerateRsaKeyPair();
  const std::string signature = RsaSign("{\"productId\":\"coins\"}", keys.private_key);
  EXPECT_EQ(signature.size(), 256u);
  EXPECT_TRUE(RsaVerify("{\"productId\":\"coins\"}", signature, keys.public_key));
  // The signature covers bytes, not meaning: the same JSON with one more space no longer verifies.
  EXPECT_FALSE(RsaVerify("{\"productId\": \"coins\"}", signature, keys.public_key)) << "a space more";
  EXPECT_FALSE(RsaVerify("{\"productId\":\"coins\"}", signature, other.public_key));
  EXPECT_FALSE(RsaVerify("{\"productId\":\"coins\"}", signature.substr(1), keys.public_key));
  EXPECT_FALSE(RsaVerify("x", "", keys.public_key));
  // A key that cannot be used throws instead of returning false, so a wrong setup is not taken for
  // a forged text. A public key cannot sign.
  EXPECT_THROW(RsaVerify("x", signature, "no key"), CryptoError);
  EXPECT_THROW(RsaSign("x", keys.public_key), CryptoError);
}

}  // namespace
}  // namespace platform
