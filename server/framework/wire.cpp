/*
 * Turns an encrypted request into a JSON object, where each step needs the result of the one
 * before: the RSA key yields the salt, the salt and passphrase yield the AES key and IV, and these
 * open the body.
 */
#include "server/framework/wire.h"

#include <optional>
#include <string>

#include "core/utility.h"
#include "platform/base/compression.h"
#include "platform/base/crypto.h"
#include "server/framework/refusal.h"

namespace server {
namespace {

constexpr size_t kSaltSize = 16;
// 8 << 20 is 8,388,608 bytes, the limit handed to the decompression.
constexpr size_t kMaxJsonBytes = 8 << 20;

// Any standard exception from the step becomes a Refusal with the given status.
template <class Step>
std::string OrRefuse(StatusCode status, Step step) {
  try {
    return step();
  } catch (const std::exception&) {
    throw Refusal(status);
  }
}

}  // namespace

platform::Json DecodeRequest(std::string_view key, std::string_view body, std::string_view private_key,
                             std::string_view passphrase) {
  const std::string salt = OrRefuse(StatusCode::INVALID_REQUEST_KEY,
                                    [&] { return platform::RsaDecrypt(platform::Base64Decode(key), private_key); });
  Require(salt.size() == kSaltSize, StatusCode::INVALID_REQUEST_KEY);

  std::string aes_key;
  std::string iv;
  Utility::GenerateKeyFromPassphrase(passphrase, salt, 256, aes_key, 128, iv);
  const std::string text = OrRefuse(StatusCode::INVALID_REQUEST_BODY, [&] {
    return platform::GzipDecompress(platform::AesCbcDecrypt(body, aes_key, iv), kMaxJsonBytes);
  });

  std::optional<platform::Json> json = platform::Json::Parse(text);
  // Valid JSON that is a list or a bare number is refused too, since parameters are looked up by
  // key.
  Require(json && json->IsObject(), StatusCode::INVALID_JSON);
  return std::move(*json);
}

}  // namespace server
