#pragma once

#include <string_view>

#include "platform/base/json.h"

namespace server {

// Unwraps the salt in the query's "key", then decrypts, inflates and parses the body. Throws a Refusal that names the
// step that failed.
platform::Json DecodeRequest(std::string_view key, std::string_view body, std::string_view private_key,
                             std::string_view passphrase);

}  // namespace server
