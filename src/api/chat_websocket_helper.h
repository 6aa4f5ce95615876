#pragma once

#include <string>
#include <vector>

#include "platform/net/certificate.h"

// The chat's connections are under the same certificate pinning as the API.
class ChatWebsocketHelper {
 public:
  static bool ValidateSslServerCertificate(const std::string& host,
                                           const std::vector<platform::Certificate>& presented);
};
