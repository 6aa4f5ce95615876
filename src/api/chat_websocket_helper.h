#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/certificate.h"

namespace platform {
class WebSocket;
}

// The chat's connections are under the same certificate pinning as the API.
class ChatWebsocketHelper {
 public:
  // A socket to the chat's address that checks the server's certificate as the API's requests do.
  static std::unique_ptr<platform::WebSocket> CreateWebsocket(const std::string& url);
  static bool ValidateSslServerCertificate(const std::string& host,
                                           const std::vector<platform::Certificate>& presented);
};
