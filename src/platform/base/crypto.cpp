#include "platform/base/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/openssl.h"

namespace platform {
namespace {

using namespace openssl;

constexpr size_t kAesBlockSize = 16;

// Gives the size of the output, which may begin exactly where the input does.
size_t RunAes(std::string_view input, unsigned char* output, std::string_view key, std::string_view iv, bool encrypt) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  Check(cipher && iv.size() == kAesBlockSize, "The AES key or IV has the wrong size");
  const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int size = 0, last_size = 0;
  Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt) &&
            EVP_CipherUpdate(context.get(), output, &size, In(input), input.size()) &&
            EVP_CipherFinal_ex(context.get(), output + size, &last_size),
        "The data is damaged, or the key is wrong");
  return size + last_size;
}

std::string RunRsa(std::string_view input, EVP_PKEY* key, decltype(EVP_PKEY_encrypt_init) start,
                   decltype(EVP_PKEY_encrypt) run) {
  const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  std::string output(EVP_PKEY_get_size(key), 0);
  size_t size = output.size();
  Check(start(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
            run(context.get(), Out(output), &size, In(input), input.size()) > 0,
        "The data does not suit the RSA key");
  output.resize(size);
  return output;
}

// The empty password keeps OpenSSL from asking for one on the terminal.
template <typename Read, typename Free>
auto ReadPem(std::string_view pem, Read read, Free free, const char* failure) {
  char password[] = "";
  return Own(read(Source(pem).get(), nullptr, nullptr, password), free, failure);
}

auto ReadPrivateKey(std::string_view pem) {
  return ReadPem(pem, PEM_read_bio_PrivateKey, EVP_PKEY_free, "The private key cannot be read");
}

auto ReadCertificate(std::string_view pem) {
  return ReadPem(pem, PEM_read_bio_X509, X509_free, "The certificate cannot be read");
}

std::string PrivateKeyPem(EVP_PKEY* key) {
  return Written([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

using Extensions = std::vector<std::pair<int, std::string>>;

// Self-signed without an issuer.
Credentials MakeCredentials(const std::string& common_name, const Extensions& extensions, X509* issuer,
                            EVP_PKEY* issuer_key) {
  constexpr const char* kFailure = "Cannot make a certificate";
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free, kFailure);
  const auto owner = Own(X509_new(), X509_free);
  X509* certificate = owner.get();
  if (!issuer) {
    issuer = certificate;
    issuer_key = key.get();
  }

  uint64_t serial = 0;
  Check(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) > 0 &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial | 1) &&
            X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key.get()) &&
            ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "20000101000000Z") &&
            ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "20991231235959Z") &&
            X509_NAME_add_entry_by_NID(X509_get_subject_name(certificate), NID_commonName, MBSTRING_UTF8,
                                       In(common_name), common_name.size(), -1, 0) &&
            X509_set_issuer_name(certificate, X509_get_subject_name(issuer)),
        kFailure);

  X509V3_CTX context{};
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  for (const auto& [id, value] : extensions) {
    const auto extension =
        Own(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()), X509_EXTENSION_free, kFailure);
    Check(X509_add_ext(certificate, extension.get(), -1), kFailure);
  }
  Check(X509_sign(certificate, issuer_key, EVP_sha256()) > 0, kFailure);
  return {Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), PrivateKeyPem(key.get())};
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), bytes.size()));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
  const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
  std::string bytes(packed.size(), 0);
  const int size = EVP_DecodeBlock(Out(bytes), In(packed), packed.size());
  Check(size >= 0 && static_cast<size_t>(size) * 4 == packed.size() * 3 && padding <= 2 &&
            (padding == 0 || packed.back() == '='),
        "The text is not Base64");
  bytes.resize(size - padding);
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, 0);
  Check(SHA256(In(bytes), bytes.size(), Out(digest)), "Cannot compute a digest");
  return digest;
}

std::string Pbkdf2Sha1(std::string_view passphrase, std::string_view salt, int iterations, size_t size) {
  std::string key(size, 0);
  Check(PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), passphrase.size(), In(salt), salt.size(), iterations, size, Out(key)),
        "Cannot derive a key");
  return key;
}

std::string SecureRandomBytes(size_t size) {
  std::string bytes(size, 0);
  Check(RAND_bytes(Out(bytes), size) > 0, "No random bytes are available");
  return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  std::string cipher(plain.size() + kAesBlockSize, 0);
  cipher.resize(RunAes(plain, Out(cipher), key, iv, true));
  return cipher;
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  std::string bytes(cipher);
  AesCbcDecryptInPlace(bytes, 0, key, iv);
  return bytes;
}

void AesCbcDecryptInPlace(std::string& bytes, size_t offset, std::string_view key, std::string_view iv) {
  const std::string_view cipher = std::string_view(bytes).substr(offset);
  bytes.resize(offset + RunAes(cipher, Out(bytes) + offset, key, iv, false));
}

std::string RsaEncrypt(std::string_view plain, std::string_view public_key) {
  const auto key = ReadPem(public_key, PEM_read_bio_PUBKEY, EVP_PKEY_free, "The public key cannot be read");
  return RunRsa(plain, key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::string RsaDecrypt(std::string_view cipher, std::string_view private_key) {
  return RunRsa(cipher, ReadPrivateKey(private_key).get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

std::string RsaSign(std::string_view message, std::string_view private_key) {
  const auto key = ReadPrivateKey(private_key);
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string signature(EVP_PKEY_get_size(key.get()), 0);
  size_t size = signature.size();
  EVP_PKEY_CTX* settings = nullptr;
  Check(EVP_DigestSignInit(context.get(), &settings, EVP_sha256(), nullptr, key.get()) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(settings, RSA_PKCS1_PADDING) > 0 &&
            EVP_DigestSign(context.get(), Out(signature), &size, In(message), message.size()) > 0,
        "Cannot sign with this key");
  signature.resize(size);
  return signature;
}

bool RsaVerify(std::string_view message, std::string_view signature, std::string_view public_key) {
  const auto key = ReadPem(public_key, PEM_read_bio_PUBKEY, EVP_PKEY_free, "The public key cannot be read");
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_PKEY_CTX* settings = nullptr;
  const bool ready = EVP_DigestVerifyInit(context.get(), &settings, EVP_sha256(), nullptr, key.get()) > 0 &&
                     EVP_PKEY_CTX_set_rsa_padding(settings, RSA_PKCS1_PADDING) > 0;
  Check(ready, "Cannot verify with this key");
  const bool valid = EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
  ERR_clear_error();
  return valid;
}

KeyPair GenerateRsaKeyPair(int bits) {
  const auto key = Own(EVP_RSA_gen(bits), EVP_PKEY_free, "Cannot make an RSA key");
  return {Written([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key.get()); }), PrivateKeyPem(key.get())};
}

Credentials GenerateAuthority(const std::string& common_name) {
  return MakeCredentials(common_name,
                         {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                          {NID_key_usage, "critical,keyCertSign,cRLSign"},
                          {NID_subject_key_identifier, "hash"}},
                         nullptr, nullptr);
}

Credentials IssueServerCertificate(const Credentials& authority, const std::string& host) {
  const bool is_address = host.find_first_not_of("0123456789.") == host.npos || host.find(':') != host.npos;
  return MakeCredentials(host,
                         {{NID_basic_constraints, "critical,CA:FALSE"},
                          {NID_key_usage, "critical,digitalSignature"},
                          {NID_ext_key_usage, "serverAuth"},
                          {NID_subject_alt_name, (is_address ? "IP:" : "DNS:") + host},
                          {NID_authority_key_identifier, "keyid"}},
                         ReadCertificate(authority.certificate).get(), ReadPrivateKey(authority.private_key).get());
}

std::string CertificatePemToDer(std::string_view pem) {
  const auto certificate = ReadCertificate(pem);
  return Written([&](BIO* out) { return i2d_X509_bio(out, certificate.get()); });
}

}  // namespace platform
