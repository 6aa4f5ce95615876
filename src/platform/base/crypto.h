// Ciphers, digests and keys. Bytes travel in std::string, keys and certificates as PEM. Failures throw CryptoError.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);  // White space is skipped.

std::string Sha256(std::string_view bytes);  // The 32 bytes; see ToHex.
std::string Pbkdf2Sha1(std::string_view passphrase, std::string_view salt, int iterations, size_t size);
std::string SecureRandomBytes(size_t size);
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

// PKCS#7 padding. The key has 16, 24 or 32 bytes, the IV 16.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
// Decrypts what follows the first `offset` bytes where it lies, and drops the padding.
void AesCbcDecryptInPlace(std::string& bytes, size_t offset, std::string_view key, std::string_view iv);

// PKCS#1 v1.5 padding.
std::string RsaEncrypt(std::string_view plain, std::string_view public_key);
std::string RsaDecrypt(std::string_view cipher, std::string_view private_key);
// PKCS#1 v1.5 signatures over SHA-256. Verify answers false for a wrong, damaged or foreign signature, and throws only
// for a key that cannot be read.
std::string RsaSign(std::string_view message, std::string_view private_key);
bool RsaVerify(std::string_view message, std::string_view signature, std::string_view public_key);

struct KeyPair {
  std::string public_key;
  std::string private_key;
};
KeyPair GenerateRsaKeyPair(int bits = 2048);

struct Credentials {
  std::string certificate;
  std::string private_key;
};
// Both have P-256 keys, which take no time to make, and are valid from 2000 to 2099.
Credentials GenerateAuthority(const std::string& common_name);
// `host` is the common name and the one alternative name.
Credentials IssueServerCertificate(const Credentials& authority, const std::string& host);

std::string CertificatePemToDer(std::string_view pem);

}  // namespace platform
