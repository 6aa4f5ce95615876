/*
 * Creates the chat's sockets and gives them the pinned certificate check, which passes only when
 * Validate raises no flag at all.
 */
#include "api/chat_websocket_helper.h"

#include "api/chain_validation_helper.h"
#include "platform/net/web_socket.h"

bool ChatWebsocketHelper::ValidateSslServerCertificate(const std::string& host,
                                                       const std::vector<platform::Certificate>& presented) {
  using Network::ChainValidationHelper;
  return ChainValidationHelper::Validate(host, presented, TrustedRootCertificates::Decode()) ==
         ChainValidationHelper::kNone;
}

std::unique_ptr<platform::WebSocket> ChatWebsocketHelper::CreateWebsocket(const std::string& url) {
  auto socket = std::make_unique<platform::WebSocket>(url);
  // Set before the socket is handed out, so callers need not attach it themselves.
  socket->certificate_check = ValidateSslServerCertificate;
  return socket;
}
